# Research. A new player, who has researched nothing yet, spends a craft point on the fisherman's hut.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 1 left
    en     Welcome to Tessara! I keep the town's books, and I will show you around.
    ko     테사라에 오신 것을 환영해요! 도시 살림을 맡은 제가 안내해 드릴게요.
    ja     テッサラへようこそ！町の帳簿係の私がご案内しますね。
    zh_cn  欢迎来到泰萨拉！我是镇上的管账人，由我带你四处看看。
    zh_tw  歡迎來到泰薩拉！我是鎮上的管帳人，由我帶你四處看看。
talk 10 right
    en     Every trade starts with research. Tap Research.
    ko     모든 일은 연구에서 시작하지요. 연구를 눌러 보세요.
    ja     どんな仕事も研究から始まります。研究をタップしてください。
    zh_cn  一切行当都从研究开始。点一下研究。
    zh_tw  一切行當都從研究開始。點一下研究。
# Straight to the tree, so that the menu stays folded for the stories that follow in the town.
tap BtnInvestIp
until UIMarket
wait 0.5
talk 10 right
    en     This is the tree of trades. A Craft Point unlocks one of them.
    ko     여기는 기술 나무예요. 기술 포인트 하나로 기술 하나를 열 수 있어요.
    ja     ここは技術の木です。技術ポイントひとつで技術がひとつ開きます。
    zh_cn  这是技艺树。每个技艺点可以解锁一门手艺。
    zh_tw  這是技藝樹。每個技藝點可以解鎖一門手藝。
talk 10 right
    en     Fish feed every town. Pick the Fisherman's Hut.
    ko     생선은 어느 도시에나 필요하죠. 어부의 오두막을 골라 보세요.
    ja     魚はどの町にも欠かせません。漁師の小屋を選んでください。
    zh_cn  每座城镇都离不开鱼。选择渔夫小屋吧。
    zh_tw  每座城鎮都離不開魚。選擇漁夫小屋吧。
tap tree_1001
wait 0.5
tap BtnUpgrade
net
wait 0.5
tap BtnOk
wait 0.3
talk 10 right
    en     Well done! The hut is yours to build now.
    ko     잘하셨어요! 이제 오두막을 지을 수 있어요.
    ja     よくできました！これで小屋が建てられます。
    zh_cn  做得好！现在可以建造小屋了。
    zh_tw  做得好！現在可以建造小屋了。
done 1
then FIRST_MEMBER_JOIN_2
