# The first building. Starts while the player has no workshop, and follows the research.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
market
wait 0.5
tap TabBuildings
wait 0.5
talk 1 left
    en     Now let us build the hut. Tap its card.
    ko     이제 오두막을 지어 봐요. 카드를 눌러 보세요.
    ja     では小屋を建てましょう。カードをタップしてください。
    zh_cn  现在来建小屋吧。点一下它的卡片。
    zh_tw  現在來蓋小屋吧。點一下它的卡片。
tap UIMarketBuildingListItem0
wait 0.5
talk 1 left
    en     It costs a little gold. Pay with gold.
    ko     금화가 조금 들어요. 금화로 사 볼까요?
    ja     少し金貨がかかります。金貨で払いましょう。
    zh_cn  要花一点金币。用金币付吧。
    zh_tw  要花一點金幣。用金幣付吧。
tap BtnPrice0
wait 0.8
talk 1 left
    en     A fine spot by the water! Confirm it here.
    ko     물가의 좋은 자리네요! 여기서 확정하세요.
    ja     水辺のいい場所ですね！ここで決定しましょう。
    zh_cn  水边的好地方！在这里确认吧。
    zh_tw  水邊的好地方！在這裡確認吧。
tap BtnBuild
net
wait 0.5
# The hut is the first errand, which pays at once.
tap BtnOk
wait 0.3
talk 1 left
    en     Your first workshop stands. Let us put it to work.
    ko     첫 번째 공방이 섰어요. 이제 일을 시켜 봐요.
    ja     最初の工房が建ちました。さっそく働かせましょう。
    zh_cn  第一座作坊建好了。让它开工吧。
    zh_tw  第一座作坊蓋好了。讓它開工吧。
done 2
then FIRST_MEMBER_JOIN_3
