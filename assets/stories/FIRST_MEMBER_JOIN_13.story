# Quests: the list of errands and their rewards. Follows the decorations.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 1 left
    en     The townsfolk have errands for you. Each one pays a reward.
    ko     주민들이 부탁할 일이 있대요. 해내면 보상을 줘요.
    ja     町の人たちから頼みごとがあります。こなすと報酬がもらえます。
    zh_cn  镇上的人有事相托。完成了就有奖励。
    zh_tw  鎮上的人有事相託。完成了就有獎勵。
tap BtnQuest
until UIQuest
talk 1 left
    en     Here are the errands, one after another. Done ones are paid at once.
    ko     부탁이 차례로 있어요. 끝난 일은 바로 보상을 받아요.
    ja     頼みごとが順に並んでいます。終わったものはすぐ報酬がもらえます。
    zh_cn  任务一件接一件。完成的会立刻发放奖励。
    zh_tw  任務一件接一件。完成的會立刻發放獎勵。
talk 1 left
    en     Stuck? The shortcut takes you where the errand is done.
    ko     막히면 바로가기가 할 일이 있는 곳으로 데려다줘요.
    ja     迷ったらショートカットで目的の場所へ行けます。
    zh_cn  卡住了？快捷按钮会带你去该去的地方。
    zh_tw  卡住了？捷徑按鈕會帶你去該去的地方。
done 13
tap BtnClose1
wait 0.5
