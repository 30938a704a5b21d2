#include "server/state/BattleRecords.h"

namespace server {

void Battle::Describe(Fields& fields) {
    fields.Private("Ships", Ships);
    fields.Private("RevivalCnt", RevivalCnt);
    fields.Private("AdRevival", AdRevival);
}

void BattleRewards::Describe(Fields& fields) {
    fields("SpIdx", Idx);
    // The count first, so that a saved record knows how many triples to read back.
    int count = static_cast<int>(Items.size());
    fields.Private("Cnt", count);
    Items.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < Items.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        fields("ItTp" + n, Items[i].Type);
        fields("ItIdx" + n, Items[i].Idx);
        fields("ItNum" + n, Items[i].Count);
    }
}

} // namespace server
