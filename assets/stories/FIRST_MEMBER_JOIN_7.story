# Loading cargo and the first voyage. Starts when the quest screen closes on the errand of the first voyage, while the
# first ship waits at home.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 2 left
    en     Our ship waits at the dock. Tap the dock to load her.
    ko     배가 부두에서 기다려요. 부두를 눌러 짐을 실읍시다.
    ja     船が桟橋で待っています。桟橋をタップして荷を積みましょう。
    zh_cn  船在码头等着。点一下码头去装货吧。
    zh_tw  船在碼頭等著。點一下碼頭去裝貨吧。
camera Port 0.5
dock
until UIShip
tap BtnCommand
until UIWarehouse
talk 8 right
    en     The top is the warehouse, the bottom is the hold. Drag the sardines down.
    ko     위는 창고, 아래는 짐칸이에요. 정어리를 아래로 끌어 놓으세요.
    ja     上が倉庫、下が船倉です。イワシを下へドラッグしてください。
    zh_cn  上面是仓库，下面是货舱。把沙丁鱼拖到下面。
    zh_tw  上面是倉庫，下面是貨艙。把沙丁魚拖到下面。
cargo-drag
wait 0.5
talk 2 left
    en     Well stowed. Now to the sea chart.
    ko     잘 실었어요. 이제 해도를 봅시다.
    ja     うまく積めました。では海図を見ましょう。
    zh_cn  装好了。现在来看海图。
    zh_tw  裝好了。現在來看海圖。
tap BtnTreade
until UITradeMap
talk 7 right
    en     I know these waters. Reedmouth is close and buys fish. Tap it.
    ko     이 바다는 제가 잘 알아요. 갈대 나루가 가깝고 생선을 사요. 눌러 보세요.
    ja     この海は任せて。葦の河口は近くて魚を買ってくれます。タップして。
    zh_cn  这片海我熟。芦苇口很近，收购鱼货。点一下它。
    zh_tw  這片海我熟。蘆葦口很近，收購魚貨。點一下它。
tap Port_2
wait 0.5
tap BtnTrade
until UITradeMenu
talk 7 right
    en     Here you see what the port pays. Set sail!
    ko     항구가 쳐주는 값이 여기 보여요. 출항하세요!
    ja     港の買い値がここに出ます。出航しましょう！
    zh_cn  这里能看到港口的收购价。起航吧！
    zh_tw  這裡能看到港口的收購價。起航吧！
tap BtnSail
net
wait 0.5
# The errand of the first voyage may pay at once.
popups-closed
talk 2 left
    en     We are off! When we are back, a report tells what we earned.
    ko     출발이에요! 돌아오면 번 돈을 보고서로 알려 드릴게요.
    ja     出発です！戻ったら報告書で稼ぎをお知らせします。
    zh_cn  出发了！回来后会有一份报告告诉你赚了多少。
    zh_tw  出發了！回來後會有一份報告告訴你賺了多少。
done 7
