#pragma once

namespace tirn {

/// Runs the user's interactive shell until it ends. Besides `exit`, it understands `EXIT`.
void run_user_shell();

}  // namespace tirn
