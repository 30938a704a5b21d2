# The harbour and the first ship. Starts when the quest screen closes on the errand of the first ship, and the player
# has none.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 5 left
    en     Welcome to the harbour! A town of traders needs a ship.
    ko     항구에 온 걸 환영하오! 무역 도시라면 배가 있어야지.
    ja     港へようこそ！交易の町には船が要るぞ。
    zh_cn  欢迎来到港口！做买卖的城镇离不开船。
    zh_tw  歡迎來到港口！做買賣的城鎮離不開船。
camera Shipyard 0.5
talk 5 left
    en     Ships are built at the shipyard. Tap it.
    ko     배는 조선소에서 만든다오. 조선소를 눌러 보게.
    ja     船は造船所で造るんだ。造船所をタップしてくれ。
    zh_cn  船在造船厂建造。点一下造船厂。
    zh_tw  船在造船廠建造。點一下造船廠。
shipyard
until UIShip
talk 5 left
    en     A skiff is small, but quick and cheap. Tap it.
    ko     쪽배는 작지만 빠르고 싸다네. 눌러 보게.
    ja     小舟は小さいが、速くて安い。タップしてくれ。
    zh_cn  小舟虽小，却又快又便宜。点一下它。
    zh_tw  小舟雖小，卻又快又便宜。點一下它。
tap ship_item_0
wait 0.5
tap BtnYes
net
wait 0.5
# The shipwright's note, and the errand of the first ship, which pays at once.
popups-closed
talk 5 left
    en     Building takes a while. Let us hurry it along this once.
    ko     배를 만드는 데는 시간이 걸리지. 이번만은 서둘러 보세.
    ja     造船には時間がかかる。今回は急がせよう。
    zh_cn  造船要花些时间。这次就让他们加把劲吧。
    zh_tw  造船要花些時間。這次就讓他們加把勁吧。
tap BtnBuildImmediateComplete
wait 0.5
tap BtnYes
net
wait 0.5
talk 5 left
    en     She is ready! Take her to the docks.
    ko     다 됐다네! 부두로 데려가게.
    ja     できあがったぞ！桟橋へ回そう。
    zh_cn  造好了！把她开到码头去吧。
    zh_tw  造好了！把她開到碼頭去吧。
tap BtnReceive
net
wait 0.5
tap BtnOk
wait 0.5
talk 2 right
    en     A fine skiff. I will captain her for you.
    ko     훌륭한 쪽배로군요. 제가 선장을 맡겠습니다.
    ja     いい小舟です。私が船長を務めましょう。
    zh_cn  好一艘小舟。我来当她的船长。
    zh_tw  好一艘小舟。我來當她的船長。
done 6
