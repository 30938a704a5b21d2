# Land: the town grows by buying land. Starts from level 4 while the first land is still small.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 1 left
    en     The town is getting crowded! More land gives room to build.
    ko     도시가 비좁아졌어요! 땅을 넓히면 더 지을 수 있어요.
    ja     町が手狭になってきました！土地を広げればもっと建てられます。
    zh_cn  城镇越来越挤了！扩张土地就有地方建造。
    zh_tw  城鎮越來越擠了！擴張土地就有地方建造。
market
wait 0.5
tap TabLands
wait 0.5
talk 1 left
    en     Each step of land opens at a level. Pay with gold or diamonds.
    ko     땅은 레벨에 따라 한 단계씩 열려요. 금화나 다이아로 사요.
    ja     土地はレベルに応じて一段ずつ開きます。金貨かダイヤで買えます。
    zh_cn  土地随等级逐级开放。可以用金币或钻石购买。
    zh_tw  土地隨等級逐級開放。可以用金幣或鑽石購買。
talk 1 left
    en     Later a second land, Lido, waits across the water.
    ko     나중에는 물 건너 두 번째 땅, 리도가 기다려요.
    ja     いずれは水の向こうに、二つ目の土地リドが待っています。
    zh_cn  以后，水对面还有第二块土地丽都等着你。
    zh_tw  以後，水對面還有第二塊土地麗都等著你。
done 16
