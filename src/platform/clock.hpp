#pragma once

#include <string>

namespace tirn {

/// A local date and time.
struct Moment {
    int year = 1980;
    int month = 1;
    int day = 1;
    int seconds = 0;  // since midnight

    std::string date_text() const;      ///< dd/mm/yyyy
    std::string time_text() const;      ///< hh:mm
    std::string sortable_text() const;  ///< yyyymmdd-hhmmss

    /// Whole seconds since `start` (seconds since midnight), which may lie before midnight.
    int seconds_since(int start) const;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual Moment now() const = 0;
};

class SystemClock final : public Clock {
public:
    Moment now() const override;
};

}  // namespace tirn
