/*
 * Declares the list row that UIRanking fills, with widgets for both a player's place and a divider
 * line, of which Init shows the set that fits the entry.
 */
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "social/RankingManager.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// One place of a ranking: a player, or the line of the league's promotion or demotion.
class UIRankingListItem : public ListItem {
public:
    void Init(const RankingDataPtr& rankingData);
    void SetRankInfoTxt(int upRank, int downRank);

    // The entry given to the last Init, null before the first. OnClickItem reads it to know whom
    // to visit.
    RankingDataPtr RankingData;

private:
    void OnClickItem();

    Bound<Image> m_BackImg{this, "m_BackImg"};
    Bound<Node> m_rankUpOj{this, "m_rankUpOj"};
    Bound<Node> m_rankDownOj{this, "m_rankDownOj"};
    Bound<Text> m_rankUpInfoTxt{this, "m_rankUpInfoTxt"};
    Bound<Text> m_rankDownInfoTxt{this, "m_rankDownInfoTxt"};
    Bound<Node> m_rankInfoOj{this, "m_rankInfoOj"};
    Bound<Image> m_crownIcon{this, "m_crownIcon"};
    Bound<Text> TxtRanking{this, "TxtRanking"};
    Bound<Image> ImgIcon{this, "ImgIcon"};
    Bound<Text> TxtLvName{this, "TxtLvName"};
    Bound<Text> TxtRankingPoint{this, "TxtRankingPoint"};
    Bound<CustomButton> BtnVisit{this, "BtnVisit"};
};

} // namespace game
