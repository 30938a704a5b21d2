/*
 * Fills a popup's ship panel by looking up its parts by name: the ship's name, the picture, then
 * the numbered title and value texts, which take the facts in array order.
 */
#include "ships/popups/ShipFacts.h"

#include "core/TextData.h"
#include "core/Util.h"
#include "data/rows/ShipTableData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace game {
namespace {
constexpr float ShipSize = 250;

template <class T>
T& Part(const Node& popup, std::string_view name) {
    // The popup must hold a node of this name with a component of type T, since the result is
    // dereferenced at once.
    return *Handle<T>(popup.Find(name)->Get<T>());
}

} // namespace

void ShowShipFacts(const Node& popup, std::string_view name, const ShipTableData& row,
                   const std::array<ShipFact, 3>& facts) {
    Part<Text>(popup, "TxtShipName").SetText(name);
    Image& picture = Part<Image>(popup, "ImgShip");
    picture.SetSprite(row.GetShipSprite());
    picture.SetNativeSize();
    Util::ResizeImage(picture, ShipSize, ShipSize);
    for (int i = 0; i < std::ssize(facts); ++i) {
        Part<Text>(popup, Format("TxtTitle{0}", i)).SetText(TextData::GetText(TextCategory::Ship, facts.at(i).first));
        Part<Text>(popup, Format("TxtMsg{0}", i)).SetText(facts.at(i).second);
    }
}

std::array<ShipFact, 3> TypeFacts(const ShipTableData& row) {
    // The table keeps speed in hundredths, so a row with 150 shows 1.5.
    return {ShipFact{104, Format("{0}", row.BtlStVal)},
            ShipFact{10, Format("{0}", static_cast<float>(row.Speed) / 100)}, ShipFact{9, Format("{0}", row.MaxLoad)}};
}

} // namespace game
