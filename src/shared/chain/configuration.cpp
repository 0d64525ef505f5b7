#include "shared/chain/configuration.hpp"

#include "platform/error.hpp"

namespace tirn {

const GraphicsRow& Configuration::graphics() const {
    if (video_table.modes.empty()) {
        throw Error(ErrorNumber::illegal_call, "la configurazione non ha schermi grafici");
    }
    return video_table.modes[video_table.active];
}

}  // namespace tirn
