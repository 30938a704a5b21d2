# Production and harvest: a run of the hut, finished at once, and its catch taken in.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 8 left
    en     Ahoy! I fish for the hut. Tap the hut to give me work.
    ko     안녕하세요! 오두막에서 고기를 잡아요. 오두막을 눌러 일을 맡겨 주세요.
    ja     どうも！小屋で漁をしています。小屋をタップして仕事をください。
    zh_cn  你好！我在小屋打鱼。点一下小屋给我派活吧。
    zh_tw  你好！我在小屋打魚。點一下小屋給我派活吧。
panel keep
camera Build_2001 0.5
building 2001
wait 0.5
talk 8 left
    en     A run needs bait. What is missing is bought for you.
    ko     작업에는 미끼가 필요해요. 모자란 건 알아서 사 드려요.
    ja     漁にはエサが要ります。足りない分は自動で買います。
    zh_cn  出海需要鱼饵。缺的会自动帮你买好。
    zh_tw  出海需要魚餌。缺的會自動幫你買好。
tap BtnCommand1
net
wait 0.5
talk 8 left
    en     Every run takes time. This once, let us finish it now.
    ko     작업에는 시간이 걸려요. 이번만은 바로 끝내 봐요.
    ja     仕事には時間がかかります。今回はすぐ終わらせましょう。
    zh_cn  每次生产都要花时间。这次就立刻完成吧。
    zh_tw  每次生產都要花時間。這次就立刻完成吧。
tap BtnCommand2
net
panel free
wait 0.8
talk 8 left
    en     The catch is in! Tap the fish to take it.
    ko     고기가 잡혔어요! 물고기를 눌러 받으세요.
    ja     大漁です！魚をタップして受け取ってください。
    zh_cn  鱼捞上来了！点一下鱼来收取。
    zh_tw  魚撈上來了！點一下魚來收取。
tap BtnProduct
net
wait 1
talk 1 right
    en     Each harvest brings goods and experience.
    ko     수확할 때마다 물건과 경험치를 얻어요.
    ja     収穫のたびに品物と経験値が手に入ります。
    zh_cn  每次收获都能得到货物和经验。
    zh_tw  每次收穫都能得到貨物和經驗。
done 3
then FIRST_MEMBER_JOIN_4
