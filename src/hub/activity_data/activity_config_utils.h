#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Hub {

/// Tidies authored text before it is used as a key.
class ActivityConfigUtils {
public:
    /// Trimmed, with every space inside removed too; none stays none.
    static std::optional<std::string> TrimString(const std::optional<std::string>& str);
    /// Trims every entry in place and hands the same list back; none when there is none or its first entry is empty.
    static std::vector<std::string>* TrimStrings(std::vector<std::string>* arr);
};

}  // namespace Hub
