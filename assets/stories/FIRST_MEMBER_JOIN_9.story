# Friends and a visit: the friend list, and a walk through the town of the game's own resident. Starts when the quest
# screen closes on the errand of the first friend.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 1 left
    en     Trade goes better with friends. Let us meet one.
    ko     친구가 있으면 장사가 더 잘돼요. 한 명 만나 볼까요?
    ja     友だちがいれば商売もはかどります。会いに行きましょう。
    zh_cn  有朋友，生意更好做。我们去见一位吧。
    zh_tw  有朋友，生意更好做。我們去見一位吧。
menu
tap BtnMenu
wait 0.5
tap BtnFriend
until UIFriend2
talk 1 left
    en     Friends send gifts and help your workshops. Invite whoever you meet.
    ko     친구는 선물을 보내고 공방 일을 도와줘요. 만나는 사람마다 초대해 보세요.
    ja     友だちは贈り物をくれたり、工房を手伝ってくれます。どんどん招待しましょう。
    zh_cn  朋友会送礼物，还会帮你的作坊干活。见到谁都可以邀请。
    zh_tw  朋友會送禮物，還會幫你的作坊幹活。見到誰都可以邀請。
talk 1 left
    en     The old town of Tessara is everyone's friend. Let us visit.
    ko     테사라 옛 마을은 모두의 친구예요. 놀러 가 봐요.
    ja     テッサラの旧市街はみんなの友だちです。遊びに行きましょう。
    zh_cn  泰萨拉老城是大家的朋友。我们去拜访吧。
    zh_tw  泰薩拉老城是大家的朋友。我們去拜訪吧。
visit 255
net
wait 1.5
talk 1 left
    en     What a busy town! Visits give ideas, and friendship points.
    ko     정말 북적이는 도시네요! 방문하면 영감도 얻고 우정 포인트도 쌓여요.
    ja     にぎやかな町ですね！訪問すると発見があり、友情ポイントもたまります。
    zh_cn  好热闹的城镇！串门能长见识，还能攒友情点数。
    zh_tw  好熱鬧的城鎮！串門能長見識，還能攢友情點數。
talk 1 left
    en     The home button always takes you back. Home we go.
    ko     집 버튼을 누르면 언제든 돌아가요. 이제 돌아가요.
    ja     ホームボタンでいつでも戻れます。帰りましょう。
    zh_cn  随时点回家按钮就能回去。我们回家吧。
    zh_tw  隨時點回家按鈕就能回去。我們回家吧。
home
wait 0.5
done 9
