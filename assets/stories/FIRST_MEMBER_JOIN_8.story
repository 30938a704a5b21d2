# Prices and the report. Starts when the quest screen closes on the errand of a chosen cargo.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 6 left
    en     A good trader sells where the price is best. Let us compare the ports.
    ko     좋은 상인은 제값 주는 곳에 팔지요. 항구들을 비교해 봐요.
    ja     よい商人は一番高い所で売るものです。港を比べてみましょう。
    zh_cn  好商人总在出价最高的地方卖货。我们来比比各个港口。
    zh_tw  好商人總在出價最高的地方賣貨。我們來比比各個港口。
menu
tap BtnMenu
wait 0.5
tap BtnTrade
until UITradeMap
talk 7 right
    en     This button lists what every port pays.
    ko     이 버튼을 누르면 항구마다 쳐주는 값이 나와요.
    ja     このボタンで各港の買い値が一覧できます。
    zh_cn  点这个按钮，就能看到每个港口的收购价。
    zh_tw  點這個按鈕，就能看到每個港口的收購價。
tap BtnViewPriceAll
until UIViewPriceAll
talk 6 left
    en     Planks fetch more far away. Next time, sail where they pay most.
    ko     판자는 먼 곳에서 더 비싸요. 다음엔 가장 많이 쳐주는 항구로 가세요.
    ja     板材は遠くほど高く売れます。次は一番高い港へ向かいましょう。
    zh_cn  木板运得越远越值钱。下次就开往出价最高的港口吧。
    zh_tw  木板運得越遠越值錢。下次就開往出價最高的港口吧。
talk 2 right
    en     When a ship comes home, tap its notice. The report shows every sale.
    ko     배가 돌아오면 알림을 누르세요. 보고서에 판매 내역이 모두 나와요.
    ja     船が戻ったら知らせをタップ。報告書に売り上げがすべて載ります。
    zh_cn  船回港后点一下提示。报告里列着每一笔买卖。
    zh_tw  船回港後點一下提示。報告裡列著每一筆買賣。
done 8
