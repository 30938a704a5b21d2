# Friends and a visit: the friend list, and a walk through the town of the game's own resident. Starts when the quest
# screen closes on the errand of the first friend.

# What came before the story, an errand's reward or a level, is put away first. The errand may have been skipped for
# diamonds as the quest screen closed: its reward is awaited, so that it is put away too rather than left under the
# story.
net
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
# The visited town lies under the friend list, which the player closes to see it.
talk 1 left
    en     Here we are. Close the list to look around.
    ko     도착했어요. 목록을 닫고 둘러봐요.
    ja     着きました。一覧を閉じて見て回りましょう。
    zh_cn  到了。关掉列表四处看看吧。
    zh_tw  到了。關掉列表四處看看吧。
tap BtnClose
wait 1
# A town of that size is seen whole from further off.
zoom 400
talk 1 left
    en     What a busy town! Visits give ideas, and friendship points.
    ko     정말 북적이는 도시네요! 방문하면 영감도 얻고 우정 포인트도 쌓여요.
    ja     にぎやかな町ですね！訪問すると発見があり、友情ポイントもたまります。
    zh_cn  好热闹的城镇！串门能长见识，还能攒友情点数。
    zh_tw  好熱鬧的城鎮！串門能長見識，還能攢友情點數。
talk 1 left
    en     My Town always takes you back. Tap it to go home.
    ko     내 마을을 누르면 언제든 돌아가요. 눌러서 돌아가요.
    ja     自分の街でいつでも戻れます。タップして帰りましょう。
    zh_cn  点我的城镇随时都能回去。点一下回家吧。
    zh_tw  點我的城鎮隨時都能回去。點一下回家吧。
tap BtnMyCity
wait 1
# Going home opens the friend list again; the story closes it and every other screen.
home
wait 0.5
done 9
