# Pirates and battles. Starts once, on reaching level 8, when the far routes open, so it is recorded first.

done 11
# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 3 right
    en     Har! Your ships sail farther now, and so do we.
    ko     하하! 당신 배가 멀리 나가는군. 우리도 그렇지.
    ja     ハッハ！お前の船も遠くへ出るようになったな。俺たちもだ。
    zh_cn  哈哈！你的船越开越远了，我们也一样。
    zh_tw  哈哈！你的船越開越遠了，我們也一樣。
talk 2 left
    en     Pirates lurk on the far routes. When they wait ahead, the pirate button shows.
    ko     먼 항로에는 해적이 숨어 있어요. 해적이 기다리면 해적 버튼이 나타나요.
    ja     遠い航路には海賊がひそんでいます。待ち伏せされると海賊ボタンが出ます。
    zh_cn  远航路上藏着海盗。海盗埋伏时，海盗按钮就会出现。
    zh_tw  遠航路上藏著海盜。海盜埋伏時，海盜按鈕就會出現。
talk 2 left
    en     Tap it to watch the fight. Sturdy, well kept ships win more often.
    ko     누르면 전투를 볼 수 있어요. 튼튼하고 잘 고친 배가 더 잘 이겨요.
    ja     タップで戦いを見られます。丈夫でよく手入れした船ほど勝ちます。
    zh_cn  点一下就能观战。结实、保养好的船更容易赢。
    zh_tw  點一下就能觀戰。結實、保養好的船更容易贏。
talk 2 left
    en     A win brings loot. A loss costs the cargo, unless the ship is saved.
    ko     이기면 전리품을 얻고, 지면 배를 구하지 않는 한 짐을 잃어요.
    ja     勝てば戦利品、負ければ船を救わない限り積み荷を失います。
    zh_cn  赢了有战利品；输了若不救船，货物就没了。
    zh_tw  贏了有戰利品；輸了若不救船，貨物就沒了。
talk 7 right
    en     Or pay for a safe passage, and they will not touch you.
    ko     아니면 안전 항해 값을 치르세요. 해적이 건드리지 못해요.
    ja     または安全航行の料金を払えば、海賊は手を出せません。
    zh_cn  或者付钱走安全航线，海盗就碰不了你。
    zh_tw  或者付錢走安全航線，海盜就碰不了你。
talk 3 right
    en     Bah! Safe passage takes the fun out of it.
    ko     흥! 안전 항해라니 재미없군.
    ja     ふん！安全航行なんてつまらんな。
    zh_cn  哼！走安全航线可就没意思了。
    zh_tw  哼！走安全航線可就沒意思了。
then FIRST_MEMBER_JOIN_14
