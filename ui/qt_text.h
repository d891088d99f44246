// The one crossing between Qt's texts and the UTF-8 texts of the engine and the commands.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quarn {

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString &text)
{
    return text.toStdString();
}

} // namespace quarn
