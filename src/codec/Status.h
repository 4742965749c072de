#pragma once
// Errors are values. A Status is either success or one message that already
// says what failed and where; each layer that passes it up may put what it
// was doing in front ("file 'a.dat': ..."). The caller that owns the user's
// attention decides how to show it.
#include <string>
#include <string_view>
#include <utility>

namespace vrt {

class [[nodiscard]] Status {
public:
    Status() = default;
    static Status Success() { return {}; }
    static Status Failure(std::string message) {
        Status s;
        s.Failed = true;
        s.Text = std::move(message);
        return s;
    }

    bool Ok() const { return !Failed; }
    explicit operator bool() const { return !Failed; }
    const std::string& Message() const { return Text; }

    // "context: message" for a failure; success stays success.
    Status WithContext(std::string_view context) const {
        if (!Failed) return *this;
        return Failure(std::string(context) + ": " + Text);
    }

private:
    bool Failed = false;
    std::string Text;
};

}  // namespace vrt
