#pragma once

#include <string>

#include "core/records/Currency.h"
#include "platform/device/DateTime.h"

namespace henvale {

/// How money and durations are written. The locale is fixed: a point for decimals and a comma for thousands.
class StringFormatUtility {
public:
    /// "9999", "12.345k", "1.235M", "2,500.000B". It does not round small amounts; callers do.
    static std::string MoneyFormat(float val);
    /// Rich text: the currency's inline icon, then `MoneyFormat`.
    static std::string MoneyValue(Currency cur, float val);
    /// A float in at most seven significant digits: "12", "0.5", "1E+07".
    static std::string Number(float val);
    /// With thousands separators and exactly that many decimals: "2,500.000".
    static std::string Grouped(double val, int decimals);

    /// "1d 2h ", "3h 0s ", "2m 5s ": parts that are zero are left out, and so are the seconds from one day up.
    static std::string AnalogTime(TimeSpan t);
    /// "02:03:04". Whole days are dropped.
    static std::string DigitalTime(TimeSpan t);
};

}  // namespace henvale
