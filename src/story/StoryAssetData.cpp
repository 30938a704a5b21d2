/*
 * Turns a story's JSON asset and the text table of one language into a StoryGroupData. The asset
 * stores its steps by column, one list per field, and ReadGroup checks the required columns before
 * it gathers row i of each into a step. A value that does not fit raises a ConversionError, which
 * Read catches, so a caller gets a whole group or none. LoadData only finds the two texts and
 * hands them to Read.
 */
#include "story/StoryAssetData.h"

#include "base/Faults.h"
#include "core/JsonDecode.h"
#include "engine/resources/Resources.h"

namespace game {
namespace {

constexpr int IntColumns = 6;
constexpr int VectorColumns = 3;
constexpr int FloatColumns = 3;

std::uint32_t ToKey(const Json& value) {
    // Read as 64 bits so that the range can be checked first: 3000000000 passes, while -1 and
    // 4294967296 throw.
    const auto number = JsonDecode::To<std::int64_t>(value);
    if (number < 0 || number > std::numeric_limits<std::uint32_t>::max())
        throw ConversionError(Format("{0} is no text key", number));
    return static_cast<std::uint32_t>(number);
}

/// A column that every step must have.
const JsonList& Column(const Json& asset, std::string_view name, std::size_t steps) {
    // Entries beyond the last step are ignored, but too few throw, so the loop in ReadGroup can
    // index the column without a check.
    const JsonList& column = asset[name].Items();
    if (column.size() < steps)
        throw ConversionError(Format("{0} has {1} of {2} steps", name, column.size(), steps));
    return column;
}

/// A column that may be absent or short; then the steps beyond it keep their defaults.
const JsonList& Optional(const Json& asset, std::string_view name) {
    return asset[name].Items();
}

template <std::size_t N>
std::array<float, N> Floats(const Json& value) {
    const auto numbers = JsonDecode::ToList<float>(value);
    // Exactly N numbers are accepted, so a colour without its fourth value is refused and not
    // filled up with 0.
    if (numbers.size() != N)
        throw ConversionError(Format("{0} numbers where {1} belong", numbers.size(), N));
    std::array<float, N> result{};
    std::copy(numbers.begin(), numbers.end(), result.begin());
    return result;
}

std::string TextOf(const Json& value) {
    // A value that is not text is shown as its JSON, so the number 12 becomes "12".
    const std::string* text = value.IfText();
    return text ? *text : value.Dump();
}

StoryGroupData ReadGroup(const Json& asset, const Json& texts) {
    StoryGroupData group;
    group.ItemNextKey = ToKey(asset["ItemNextKey"]);
    group.startPoint = JsonDecode::To<int>("startPoint", asset);
    group.StrStartPoint = JsonDecode::To<std::string>("StrStartPoint", asset);
    group.StartSubDataLst = JsonDecode::ToList<int>(asset["StartSubDataLst"]);

    const auto count = JsonDecode::To<int>("SubLstCount", asset);
    if (count < 0)
        throw ConversionError(Format("{0} steps", count));
    const auto steps = static_cast<std::size_t>(count);
    const JsonList& keys = Optional(asset, "SubKeyLst");
    const JsonList& textColumn = Column(asset, "TextData", steps);
    std::array<const JsonList*, IntColumns> ints{};
    for (int column = 0; column < IntColumns; ++column)
        ints[column] = &Column(asset, Format("IntLst_{0}", column), steps);
    std::array<const JsonList*, VectorColumns> vectors{};
    for (int column = 0; column < VectorColumns; ++column)
        vectors[column] = &Column(asset, Format("VecData_{0}", column), steps);
    std::array<const JsonList*, FloatColumns> floats{};
    for (int column = 0; column < FloatColumns; ++column) {
        const std::string name = Format("floatLst_{0}", column);
        // An absent float column gives 0 for every step, but one that is present must cover them
        // all.
        floats[column] = asset.Has(name) ? &Column(asset, name, steps) : nullptr;
    }
    const JsonList& colours = Optional(asset, "color");
    const JsonList& delays = Optional(asset, "NextDelayTimer");
    const JsonList& coercions = Optional(asset, "CoercionNextTimer");

    for (std::size_t i = 0; i < steps; ++i) {
        StorySubData step;
        if (i < keys.size())
            step.ItemKey = ToKey(keys[i]);
        for (int column = 0; column < IntColumns; ++column)
            step.IntLst[column] = JsonDecode::To<int>((*ints[column])[i]);
        // The asset's own text is the fallback. An entry of the text table replaces it when there
        // is one under the step's key in decimal, such as "42" for key 42.
        step.Text = JsonDecode::To<std::string>(textColumn[i]);
        // Before a key is handed out: a step stored without one reads the entry "0".
        if (const Json* text = texts.Find(std::to_string(step.ItemKey)))
            step.Text = TextOf(*text);
        for (int column = 0; column < VectorColumns; ++column) {
            const auto xyz = Floats<3>((*vectors[column])[i]);
            step.vecData[column] = Vec3(xyz[0], xyz[1], xyz[2]);
        }
        for (int column = 0; column < FloatColumns; ++column)
            step.floatLst[column] = floats[column] ? JsonDecode::To<float>((*floats[column])[i]) : 0;
        if (i < delays.size())
            step.NextDelayTimer = JsonDecode::To<float>(delays[i]);
        if (i < coercions.size())
            step.CoercionNextTimer = JsonDecode::To<float>(coercions[i]);
        if (i < colours.size()) {
            const auto rgba = Floats<4>(colours[i]);
            step.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
        }
        group.add_data(-1, std::move(step));
    }
    return group;
}

} // namespace

std::string StoryAssetData::AssetPath(std::string_view key) {
    return Format("StoryData/StoryData/{0}.json", key);
}

std::string StoryAssetData::TextPath(std::string_view key, LanguageCode language) {
    return Format("StoryData/StoryTextData/{0}/{1}.json", language, key);
}

std::optional<StoryGroupData> StoryAssetData::LoadData(std::string_view key, LanguageCode language) {
    const auto asset = Resources::Get().LoadText(AssetPath(key));
    // A story without an asset gives nothing and reports no fault.
    if (!asset)
        return std::nullopt;
    // A language without a text file is no failure: the empty string makes Read use an empty
    // table, and the steps keep the asset's own text.
    return Read(*asset, Resources::Get().LoadText(TextPath(key, language)).value_or(""));
}

std::optional<StoryGroupData> StoryAssetData::Read(std::string_view asset, std::string_view texts) {
    const auto parsedAsset = Json::Parse(asset);
    const auto parsedTexts = texts.empty() ? std::optional(Json()) : Json::Parse(texts);
    // A text table that is present but cannot be parsed refuses the whole story; only an empty one
    // falls back to the asset's texts.
    if (!parsedAsset || !parsedAsset->IsMap() || !parsedTexts) {
        Faults::Report("story", "an asset or text table that is no JSON");
        return std::nullopt;
    }
    try {
        return ReadGroup(*parsedAsset, *parsedTexts);
    } catch (const ConversionError& error) {
        Faults::Report("story", error.what());
        return std::nullopt;
    }
}

} // namespace game
