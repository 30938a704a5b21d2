# The Market's store and goods. Follows the pirates.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 6 left
    en     Before a long voyage, stock up. The Market sells more than buildings.
    ko     먼 항해 전에는 준비가 필요해요. 시장에는 건물 말고도 많아요.
    ja     長い航海の前に備えましょう。市場には建物以外もあります。
    zh_cn  远航之前要备好货。市场里不只有建筑。
    zh_tw  遠航之前要備好貨。市場裡不只有建築。
market
wait 0.5
tap TabStore
wait 0.5
talk 6 left
    en     The store has helpers and boosts for your town.
    ko     상점에는 도시에 도움이 되는 물건이 있어요.
    ja     商店には町の役に立つ品があります。
    zh_cn  商店里有对城镇有用的东西。
    zh_tw  商店裡有對城鎮有用的東西。
tap TabGoods
wait 0.5
talk 6 left
    en     Here you trade diamonds for gold and lucky coins.
    ko     여기서는 다이아로 금화와 행운 코인을 살 수 있어요.
    ja     ここではダイヤで金貨や幸運コインが買えます。
    zh_cn  在这里可以用钻石换金币和幸运币。
    zh_tw  在這裡可以用鑽石換金幣和幸運幣。
talk 6 left
    en     And packages bundle good things at a good price. Happy shopping!
    ko     묶음 상품은 좋은 물건을 싸게 모아 놨어요. 즐거운 쇼핑 되세요!
    ja     パッケージはお得な詰め合わせです。お買い物を楽しんで！
    zh_cn  礼包把好东西打包优惠卖。祝你购物愉快！
    zh_tw  禮包把好東西打包優惠賣。祝你購物愉快！
done 14
