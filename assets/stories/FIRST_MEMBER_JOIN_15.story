# The peerage: the ladder of titles and its weekly league. Starts when the peerage screen opens before any reward.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 9 left
    en     Welcome to the peerage! Every week, traders climb by their earnings.
    ko     작위의 세계에 어서 오세요! 매주 번 돈으로 순위가 올라가요.
    ja     爵位の世界へようこそ！毎週、稼ぎで順位が上がります。
    zh_cn  欢迎来到爵位榜！每周按收入排名往上爬。
    zh_tw  歡迎來到爵位榜！每週按收入排名往上爬。
rank-scroll -1200 1.5
talk 9 left
    en     The higher the title, the richer the weekly reward.
    ko     작위가 높을수록 주간 보상도 커져요.
    ja     爵位が高いほど週の報酬も豪華になります。
    zh_cn  爵位越高，每周奖励越丰厚。
    zh_tw  爵位越高，每週獎勵越豐厚。
rank-scroll 0 1
talk 9 left
    en     Reach a title for the first time and a gift awaits you.
    ko     처음으로 작위에 오르면 선물이 기다려요.
    ja     初めて爵位に届くと贈り物が待っています。
    zh_cn  第一次获得某个爵位时还有礼物。
    zh_tw  第一次獲得某個爵位時還有禮物。
done 15
