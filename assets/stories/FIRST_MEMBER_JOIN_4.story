# Selling: the warehouse keeps what the town makes, and sells it in its selling mode.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 6 left
    en     Good day! Goods go to the warehouse. Let us look inside.
    ko     안녕하세요! 물건은 창고에 쌓여요. 안을 들여다볼까요?
    ja     こんにちは！品物は倉庫に入ります。中を見てみましょう。
    zh_cn  你好！货物都放进仓库。我们进去看看吧。
    zh_tw  你好！貨物都放進倉庫。我們進去看看吧。
camera Storage 0.5
building 6001
until UIStorage
talk 6 left
    en     Here is your catch. Coins come from selling.
    ko     잡은 고기가 여기 있네요. 팔면 돈이 생겨요.
    ja     獲れた魚がありますね。売ればお金になります。
    zh_cn  你的渔获在这里。卖掉就能换钱。
    zh_tw  你的漁獲在這裡。賣掉就能換錢。
tap BtnDumpSell
wait 0.5
talk 6 left
    en     Now pick the sardines.
    ko     이제 정어리를 고르세요.
    ja     ではイワシを選んでください。
    zh_cn  现在选择沙丁鱼。
    zh_tw  現在選擇沙丁魚。
tap item_1101
wait 0.5
talk 6 left
    en     Choose how many, then sell.
    ko     몇 개를 팔지 정하고 판매하세요.
    ja     数を決めて売りましょう。
    zh_cn  选好数量，然后卖出。
    zh_tw  選好數量，然後賣出。
# The hand shows the slider dragged to the whole catch; the sale waits for it.
count-drag from -300 -40 to 160 -40
tap BtnYes
net
wait 0.5
talk 6 left
    en     Sold! Ports across the sea pay better, as you will see.
    ko     팔았어요! 바다 건너 항구는 더 쳐준답니다.
    ja     売れました！海の向こうの港ならもっと高く売れますよ。
    zh_cn  卖掉了！以后你会发现，海对面的港口出价更高。
    zh_tw  賣掉了！以後你會發現，海對面的港口出價更高。
done 4
then FIRST_MEMBER_JOIN_12
tap BtnClose
wait 0.5
