# A bigger warehouse. Starts once, on reaching level 7 with the warehouse at its first level, so it is recorded first.

done 10
# What came before the story, an errand's reward or a level, is put away first.
popups-closed
# The level-up may have come over a screen: back to the town, where the warehouse is.
home
lock
talk 6 left
    en     Business is growing! The warehouse is getting full.
    ko     장사가 커지네요! 창고가 꽉 차 가요.
    ja     商売繁盛ですね！倉庫がいっぱいになってきました。
    zh_cn  生意越做越大！仓库快装满了。
    zh_tw  生意越做越大！倉庫快裝滿了。
camera Storage 0.5
building 6001
until UIStorage
talk 6 left
    en     A full warehouse stops the workshops. Make it bigger.
    ko     창고가 차면 공방이 멈춰요. 창고를 늘려 봐요.
    ja     倉庫が満杯だと工房が止まります。倉庫を広げましょう。
    zh_cn  仓库满了，作坊就会停工。把仓库扩大吧。
    zh_tw  倉庫滿了，作坊就會停工。把倉庫擴大吧。
tap BtnUpgrade
wait 0.5
talk 6 left
    en     Each level holds more goods. Confirm to pay.
    ko     단계가 오를수록 더 많이 담아요. 확인하면 값을 치러요.
    ja     段階が上がるほど多く入ります。確認すると支払います。
    zh_cn  每升一级都能多放货物。确认后付款。
    zh_tw  每升一級都能多放貨物。確認後付款。
tap BtnYes
net
wait 0.5
talk 6 left
    en     Splendid. Room for plenty more!
    ko     훌륭해요. 이제 넉넉하네요!
    ja     すばらしい。これでたっぷり入ります！
    zh_cn  太好了。能放下更多了！
    zh_tw  太好了。能放下更多了！
