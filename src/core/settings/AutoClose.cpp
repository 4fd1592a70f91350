#include "settings/AutoClose.h"

#include "settings/Options.h"

QString AutoClosingText(const TOptions& options, QChar typed) {
    // The whole character is compared: Cyrillic letters share their low bytes with brackets.
    static constexpr char16_t kOpening[] = u"{[(\"'";
    static constexpr char16_t kClosing[] = u"}])\"'";
    for (std::size_t i = 0; i < options.AutoClose.size(); ++i)
        if (typed == QChar(kOpening[i]))
            return options.AutoClose[i] ? QString(QChar(kClosing[i])) : QString();
    return {};
}
