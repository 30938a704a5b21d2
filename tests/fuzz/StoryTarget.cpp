// A story's baked asset, as the game reads it: the asset, then a NUL byte and the text table of a language.
#include "base/Faults.h"
#include "base/Log.h"
#include "story/StoryAssetData.h"
#include "tests/fuzz/Client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        base::Log::SetEnabled(false);
        return true;
    }();
    const std::string_view input = fuzz::Bytes(data, size);
    const std::size_t end = std::min(input.find('\0'), input.size());
    const std::string_view texts = end < input.size() ? input.substr(end + 1) : std::string_view();
    game::StoryAssetData::Read(input.substr(0, end), texts);
    // A damaged asset is reported, and plays as no story.
    base::Faults::Take();
    return quiet ? 0 : 1;
}
