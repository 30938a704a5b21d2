#include "base/Collation.h"

#include <memory>
#include <unicode/coll.h>

namespace base {
namespace {

std::unique_ptr<icu::Collator> MakeCollator() {
    // The "C" locale would order by code, which puts every capital before every small letter.
    const icu::Locale& locale = icu::Locale::getDefault();
    const bool isPlain = std::string_view(locale.getVariant()) == "POSIX";
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::Collator>(
        icu::Collator::createInstance(isPlain ? icu::Locale::getRoot() : locale, status));
}

} // namespace

int CompareCollated(std::string_view a, std::string_view b) {
    static const auto collator = MakeCollator();
    UErrorCode status = U_ZERO_ERROR;
    return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}

} // namespace base
