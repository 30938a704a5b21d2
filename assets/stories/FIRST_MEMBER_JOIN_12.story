# Decorations and rank: a flower pot bought, placed and moved. Starts for a young town with at most one hut.

# What came before the story, an errand's reward or a level, is put away first.
popups-closed
lock
talk 9 left
    en     Charmed! A pretty town draws fine folk. Let us buy a decoration.
    ko     반가워요! 예쁜 도시에는 좋은 사람이 모여요. 장식을 하나 사 봐요.
    ja     はじめまして！美しい町には人が集まります。飾りをひとつ買いましょう。
    zh_cn  幸会！漂亮的城镇才招人喜欢。我们买件装饰吧。
    zh_tw  幸會！漂亮的城鎮才招人喜歡。我們買件裝飾吧。
market
wait 0.5
tap TabDecos
wait 0.5
deco-scroll 101
wait 0.3
talk 9 left
    en     The geranium pot is cheap and cheerful. Tap it.
    ko     제라늄 화분은 싸고 화사해요. 눌러 보세요.
    ja     ゼラニウムの鉢は安くて華やかですよ。タップしてください。
    zh_cn  天竺葵花盆便宜又喜庆。点一下吧。
    zh_tw  天竺葵花盆便宜又喜氣。點一下吧。
tap deco_item_101
wait 0.8
talk 9 left
    en     Confirm the spot to buy it.
    ko     자리를 확정하면 구매돼요.
    ja     場所を決めれば購入できます。
    zh_cn  确认位置就买下了。
    zh_tw  確認位置就買下了。
tap BtnBuild
net
wait 0.5
# The second pot is an errand, which pays at once.
tap BtnOk
wait 0.3
tap BtnCancel
wait 0.5
talk 9 left
    en     Decorations raise your Town Rank, and rank opens new trades.
    ko     장식은 도시 등급을 올려 주고, 등급이 오르면 새 기술이 열려요.
    ja     飾りは都市ランクを上げ、ランクが上がると新しい技術が開きます。
    zh_cn  装饰能提升城镇等级，等级越高，能学的手艺越多。
    zh_tw  裝飾能提升城鎮等級，等級越高，能學的手藝越多。
talk 9 left
    en     Would it look better elsewhere? Drag the pot to move it.
    ko     다른 곳이 더 어울릴까요? 화분을 끌어서 옮겨 보세요.
    ja     別の場所が似合うかも？鉢をドラッグして動かしましょう。
    zh_cn  换个地方会更好看吗？拖动花盆试试。
    zh_tw  換個地方會更好看嗎？拖動花盆試試。
deco-move
wait 0.3
talk 9 left
    en     Happy with it? Set it down here.
    ko     마음에 드세요? 여기에 내려놓으세요.
    ja     気に入りましたか？ここに置きましょう。
    zh_cn  满意吗？就放在这里吧。
    zh_tw  滿意嗎？就放在這裡吧。
tap BtnBuild
wait 0.3
talk 9 left
    en     Done keeps the new look of your town.
    ko     완료를 누르면 새 모습이 저장돼요.
    ja     完了を押すと町の新しい姿が保存されます。
    zh_cn  点完成，城镇的新样子就保存下来了。
    zh_tw  點完成，城鎮的新樣子就儲存下來了。
tap BtnComplete
net
wait 0.5
talk 9 left
    en     Lovely. Tap the edit button whenever you want to rearrange.
    ko     멋져요. 다시 꾸미고 싶으면 언제든 편집 버튼을 누르세요.
    ja     すてき。並べ替えたくなったら、いつでも編集ボタンをどうぞ。
    zh_cn  真漂亮。想重新布置时，随时点编辑按钮。
    zh_tw  真漂亮。想重新佈置時，隨時點編輯按鈕。
done 12
then FIRST_MEMBER_JOIN_13
