<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>作者について</translation>
    </message>
    <message>
        <source>Пляжный мяч</source>
        <translation>ビーチボール</translation>
    </message>
    <message>
        <source>Игра в кости для двоих</source>
        <translation>2人で遊ぶサイコロゲーム</translation>
    </message>
    <message>
        <source>Zeradeza</source>
        <translation>Zeradeza</translation>
    </message>
    <message>
        <source>Авторы: команда Zeradeza</source>
        <translation>作者：Zeradeza チーム</translation>
    </message>
    <message>
        <source>Написано на Linux, 2026 год</source>
        <translation>2026年、Linux で作成</translation>
    </message>
    <message>
        <source>DEZIVAVO</source>
        <translation>DEZIVAVO</translation>
    </message>
</context>
<context>
    <name>TChanceChart</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Игра в кости для двоих за одним компьютером.</source>
        <translation>1台のコンピューターで2人で遊ぶサイコロゲームです。</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>余分な引数「%1」があります。</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>ヘルプ：%1 --help</translation>
    </message>
    <message>
        <source>Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.</source>
        <translation>-platform、-style、-geometry、-display などの Qt のオプションも使えます。</translation>
    </message>
    <message>
        <source>бросить кубик</source>
        <translation>サイコロを振る</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>交代</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>совет</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Партнер — компьютер: за Партнера ходит компьютер</source>
        <translation>相手はコンピューター：相手の番はコンピューターが振る</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>ゲームのルール</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>キー：</translation>
    </message>
    <message>
        <source>Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures
текущей папки, а если её там нет — из первой из этих папок, где она есть:</source>
        <translation>サイコロの画像 Pictures/0.jpg … Pictures/6.jpg は、カレントフォルダーの Pictures フォルダーから読み込みます。
そこにない場合は、次のフォルダーのうち Pictures フォルダーがある最初のものから読み込みます：</translation>
    </message>
    <message>
        <source>разбор партии</source>
        <translation>試合の振り返り</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>тренировка</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>стратегия</source>
        <translation>戦略</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>TComputerLabel</name>
    <message>
        <source>Компьютер</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <translation>コンピューター：%1</translation>
    </message>
</context>
<context>
    <name>TGameEnd</name>
    <message>
        <source>Игрок сдался. Новая Игра!</source>
        <translation>プレイヤーが降参しました。新しいゲーム！</translation>
    </message>
    <message>
        <source>Партнер сдался. Новая Игра!</source>
        <translation>相手が降参しました。新しいゲーム！</translation>
    </message>
    <message>
        <source>Победил Игрок, %L1 : %L2. Новая Игра!</source>
        <translation>プレイヤーの勝ち、%L1 : %L2。新しいゲーム！</translation>
    </message>
    <message>
        <source>Победил Партнер, %L1 : %L2. Новая Игра!</source>
        <translation>相手の勝ち、%L1 : %L2。新しいゲーム！</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Файл истории игр «%1» занят другой программой.</source>
        <translation>ゲーム履歴ファイル「%1」は別のプログラムが使用中です。</translation>
    </message>
    <message>
        <source>На диске не хватает места для истории игр «%1».</source>
        <translation>ゲーム履歴「%1」を保存するディスクの空き容量が足りません。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» нельзя изменить.</source>
        <translation>ゲーム履歴ファイル「%1」は変更できません。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не открывается.</source>
        <translation>ゲーム履歴ファイル「%1」を開けません。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть или записать.</source>
        <translation>ゲーム履歴ファイル「%1」を読み書きできませんでした。</translation>
    </message>
    <message>
        <source>Ошибка в файле истории игр «%1»: %2</source>
        <translation>ゲーム履歴ファイル「%1」のエラー：%2</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.</source>
        <translation>ゲーム履歴ファイル「%1」は読み取り専用です：新しい試合は保存されません。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не сохраняются.</source>
        <translation>ゲーム履歴ファイル「%1」は新しいバージョンのゲームが書いたものです：今回の試合はこのファイルに保存されません。</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится не файл.</source>
        <translation>ゲーム履歴ファイル「%1」の場所にファイルではないものがあります。</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится папка.</source>
        <translation>ゲーム履歴ファイル「%1」の場所にフォルダーがあります。</translation>
    </message>
    <message>
        <source>Нет драйвера SQLite для Qt: история игр не ведётся.</source>
        <translation>Qt の SQLite ドライバーがないため、ゲーム履歴は記録されません。</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1» для истории игр.</source>
        <translation>ゲーム履歴用のフォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.</source>
        <translation>ゲーム履歴ファイル「%1」は壊れていますが、退避できませんでした（%2）。ファイルはそのままにしてあります。</translation>
    </message>
    <message>
        <source>Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.</source>
        <translation>ゲーム履歴ファイルが壊れていました。「%1」として保存し、履歴を新しく始めました。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» снова оказался повреждён.</source>
        <translation>ゲーム履歴ファイル「%1」がまた壊れていました。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть.</source>
        <translation>ゲーム履歴ファイル「%1」を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, каким он был, сохранён как «%2».</source>
        <translation>以前のバージョンの履歴ファイルから引き継げなかった読み取れない試合数：%1。元のファイルは「%2」として保存しました。</translation>
    </message>
</context>
<context>
    <name>TKeepWarning</name>
    <message>
        <source>Партия не сохранена в истории игр. %1 Игра продолжается.</source>
        <translation>この試合はゲーム履歴に保存されませんでした。%1 ゲームは続きます。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>今回の起動で %Ln 試合がゲーム履歴に保存されませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message>
        <source>График потерь</source>
        <translation>損失グラフ</translation>
    </message>
    <message>
        <source>Нет разобранных партий против компьютера.</source>
        <translation>振り返ったコンピューター戦はまだありません。</translation>
    </message>
    <message>
        <source>раньше</source>
        <translation>古い</translation>
    </message>
    <message>
        <source>позже</source>
        <translation>新しい</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>試合数 %1。直近の試合の損失 %2%、直近 %n 試合の平均 %4%。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>コンピューター戦1試合ごとのプレイヤーの損失。線は %n 試合の平均</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Игрок</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Суммарные очки:</source>
        <translation>合計点:</translation>
    </message>
    <message>
        <source>Текущие очки:</source>
        <translation>ターンの点:</translation>
    </message>
    <message>
        <source>Число побед:</source>
        <translation>勝ち数:</translation>
    </message>
    <message>
        <source>Игрок: Текущие очки</source>
        <translation>プレイヤー：ターンの点</translation>
    </message>
    <message>
        <source>Игрок: Суммарные очки</source>
        <translation>プレイヤー：合計点</translation>
    </message>
    <message>
        <source>Игрок: Число побед</source>
        <translation>プレイヤー：勝ち数</translation>
    </message>
    <message>
        <source>Передать ход</source>
        <translation>交代</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>振る</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Партнер: Текущие очки</source>
        <translation>相手：ターンの点</translation>
    </message>
    <message>
        <source>Партнер: Суммарные очки</source>
        <translation>相手：合計点</translation>
    </message>
    <message>
        <source>Партнер: Число побед</source>
        <translation>相手：勝ち数</translation>
    </message>
    <message>
        <source>Кубик</source>
        <translation>サイコロ</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Табло</source>
        <translation>スコアボード</translation>
    </message>
    <message>
        <source>Счет:  0 : 0</source>
        <translation>スコア:  0 : 0</translation>
    </message>
    <message>
        <source>Бросает: Партнер</source>
        <translation>相手の番</translation>
    </message>
    <message>
        <source>Игра: </source>
        <translation>試合: </translation>
    </message>
    <message>
        <source>Партия до 100</source>
        <translation>目標点: 100</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>降参！</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Ход</source>
        <translation>ターン(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Новая Игра</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Бросить кубик</source>
        <translation>サイコロを振る</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Zeradeza について...</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>相手はコンピューター</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>ゲームのルール</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Zeradeza について...</translation>
    </message>
    <message>
        <source>Не могу создать объект под изображение кубика!</source>
        <translation>サイコロの画像用のオブジェクトを作成できません！</translation>
    </message>
    <message>
        <source>Новая Игра!</source>
        <translation>新しいゲーム！</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл &quot; 0.jpg! &quot; </source>
        <translation>サイコロの画像が見つかりません - ファイル &quot; 0.jpg! &quot; </translation>
    </message>
    <message>
        <source>Бросает Игрок</source>
        <translation>プレイヤーの番</translation>
    </message>
    <message>
        <source>Бросает Партнер</source>
        <translation>相手の番</translation>
    </message>
    <message>
        <source>Счет  %1 : %2</source>
        <translation>スコア  %1 : %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Партия до %1</source>
        <translation>目標点: %1</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл %1</source>
        <translation>サイコロの画像が見つかりません - ファイル %1</translation>
    </message>
    <message>
        <source>Кубик: %1</source>
        <translation>サイコロ：%1</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>試合の振り返り</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>コンピューターの強さ</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>初心者</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>中級者</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>達人</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: бросать.</source>
        <translation>相手の勝つ確率：%L1%。ヒント：振りましょう。</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: передать ход.</source>
        <translation>相手の勝つ確率：%L1%。ヒント：交代しましょう。</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: бросать.</source>
        <translation>プレイヤーの勝つ確率：%L1%。ヒント：振りましょう。</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: передать ход.</source>
        <translation>プレイヤーの勝つ確率：%L1%。ヒント：交代しましょう。</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>戦略</translation>
    </message>
    <message>
        <source>Параметры…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Сдаться и отдать партию?</source>
        <translation>降参してこのゲームを相手に譲りますか？</translation>
    </message>
    <message>
        <source>Номер игры</source>
        <translation>試合番号</translation>
    </message>
    <message>
        <source>Счет побед</source>
        <translation>勝利数</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>手番</translation>
    </message>
    <message>
        <source>Очки для победы</source>
        <translation>勝利に必要な点</translation>
    </message>
</context>
<context>
    <name>TParametersDialog</name>
    <message>
        <source>Параметры</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;Масштаб:</source>
        <translation>表示倍率(&amp;S):</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>表示倍率</translation>
    </message>
    <message>
        <source>С&amp;корость компьютера:</source>
        <translation>コンピューターの速さ(&amp;P):</translation>
    </message>
    <message>
        <source>Скорость компьютера</source>
        <translation>コンピューターの速さ</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Обычно</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Спрашивать перед «Сдаюсь!»</source>
        <translation>「降参！」の前に確認する</translation>
    </message>
    <message>
        <source>Называть победителя</source>
        <translation>勝者を知らせる</translation>
    </message>
    <message>
        <source>Показывать каждый бросок</source>
        <translation>毎回の出目を見せる</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>相手はコンピューター</translation>
    </message>
    <message>
        <source>&amp;Сила компьютера:</source>
        <translation>コンピューターの強さ(&amp;L):</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>コンピューターの強さ</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>初心者</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>中級者</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>達人</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Окно в %1 не помещается на экране: будет %2.</source>
        <translation>%1 ではウィンドウが画面に収まりません。%2 で表示します。</translation>
    </message>
    <message>
        <source>Примечание к масштабу</source>
        <translation>拡大率についての注記</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>Тренировка</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>局面</translation>
    </message>
    <message>
        <source>Откуда позиция</source>
        <translation>局面の出どころ</translation>
    </message>
    <message>
        <source>Бросить</source>
        <translation>振る</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>交代</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Позиции готовятся…</source>
        <translation>局面を準備しています…</translation>
    </message>
    <message>
        <source>Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % и больше.</source>
        <translation>練習する自分の悪手はまだありません。選択を誤ると 2% 以上損をする局面を出題します。</translation>
    </message>
    <message>
        <source>%1 : %2, за ход %3</source>
        <translation>%1 : %2、このターン %3</translation>
    </message>
    <message>
        <source>случайная позиция</source>
        <translation>ランダムな局面</translation>
    </message>
    <message>
        <source>из партии %1</source>
        <translation>%1 の試合から</translation>
    </message>
    <message>
        <source>Верно. Бросить — %1 %, передать — %2 %.</source>
        <translation>正解。振る — %1%、交代 — %2%。</translation>
    </message>
    <message>
        <source>Неверно. Бросить — %1 %, передать — %2 %.</source>
        <translation>不正解。振る — %1%、交代 — %2%。</translation>
    </message>
    <message>
        <source>Осталось: %1. Верно: %2 из %3.</source>
        <translation>残り：%1。正解：%3 問中 %2 問。</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>注記</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Разбор партии</source>
        <translation>試合の振り返り</translation>
    </message>
    <message>
        <source>&amp;Партия:</source>
        <translation>試合(&amp;G):</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>試合</translation>
    </message>
    <message>
        <source>График</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу после каждого хода; фон показывает, у кого кубик</source>
        <translation>一手ごとのプレイヤーの勝つ確率。背景の色は、サイコロを持っている側を示します</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>判断</translation>
    </message>
    <message>
        <source>№</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>手番</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>За ход</source>
        <translation>ターンの点</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Лучше</source>
        <translation>最善手</translation>
    </message>
    <message>
        <source>Потеряно</source>
        <translation>損失</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Партия %1 (идёт)</source>
        <translation>第%1試合（進行中）</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>第%1試合</translation>
    </message>
    <message>
        <source>бросить</source>
        <translation>振る</translation>
    </message>
    <message>
        <source>передать</source>
        <translation>交代</translation>
    </message>
    <message>
        <source>сдаться</source>
        <translation>降参</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>悪手</translation>
    </message>
    <message>
        <source>неточность</source>
        <translation>疑問手</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1: %2, %3, потеряно %4 %, удача %5 %</source>
        <translation>%1：%2、%3、損失 %4%、運 %5%</translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>判断 %n 回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>最善 %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>Шанс Игрока: %1 %</source>
        <translation>プレイヤーの勝つ確率：%1%</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>試合開始</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3, %4, потеряно %5</source>
        <translation>%1 手目：%2、%3、%4、損失 %5</translation>
    </message>
    <message>
        <source>Эту партию не показать: ее запись повреждена.</source>
        <translation>この試合は表示できません。記録が壊れています。</translation>
    </message>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>この試合は目標点 %n で行われたため、振り返りできません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Итог Игрока</source>
        <translation>プレイヤーのまとめ</translation>
    </message>
    <message>
        <source>Итог Партнера</source>
        <translation>相手のまとめ</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Правила игры</source>
        <translation>ゲームのルール</translation>
    </message>
    <message>
        <source>&lt;p&gt;Игрок и Партнер по очереди бросают один кубик.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Бросок от 2 до 6 прибавляет очки к текущим очкам хода.&lt;/li&gt;
&lt;li&gt;Единица сжигает текущие очки, и кубик переходит к другой стороне.&lt;/li&gt;
&lt;li&gt;«Передать ход» добавляет текущие очки к суммарным и отдает кубик другой стороне.&lt;/li&gt;
&lt;li&gt;Кто первым наберет 120 очков, суммарных вместе с текущими, тот побеждает, и сразу начинается новая игра; кто бросает первым, решает кубик.&lt;/li&gt;
&lt;li&gt;«Сдаюсь!» отдает победу другой стороне; против компьютера сдается всегда человек.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Клавиши: Enter — бросить кубик, Esc — передать ход, Ctrl+N — новая игра, Ctrl+H — совет, Ctrl+M — партнер-компьютер, Ctrl+R — разбор партии, Ctrl+T — статистика, Ctrl+P — тренировка, Ctrl+G — стратегия, Ctrl+, — параметры, F1 — правила, Ctrl+Q — выход.&lt;/p&gt;
&lt;p&gt;«Совет» называет шанс на победу стороны, которая бросает, и лучший ход. Если включить «Партнер — компьютер», за Партнера играет компьютер с силой, выбранной в меню «Сила компьютера»: Новичок передает ход, набрав за ход 10 очков, Любитель — 20, и только Мастер играет наилучшим образом.&lt;/p&gt;</source>
        <translation>&lt;p&gt;プレイヤーと相手が交互に1個のサイコロを振ります。&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;2～6の目が出ると、その数がターンの点に加わります。&lt;/li&gt;
&lt;li&gt;1が出ると、ターンの点はなくなり、サイコロはもう一方に移ります。&lt;/li&gt;
&lt;li&gt;「交代」を押すと、ターンの点が合計点に加わり、サイコロはもう一方に渡ります。&lt;/li&gt;
&lt;li&gt;合計点とターンの点を合わせて先に120点に達した方の勝ちで、すぐに新しいゲームが始まります。どちらが先に振るかはサイコロで決まります。&lt;/li&gt;
&lt;li&gt;「降参！」を押すと、もう一方の勝ちになります。コンピューターとの対戦では、降参するのは常に人間です。&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;キー：Enter — サイコロを振る、Esc — 交代、Ctrl+N — 新しいゲーム、Ctrl+H — ヒント、Ctrl+M — 相手はコンピューター、Ctrl+R — 試合の振り返り、Ctrl+T — 統計、Ctrl+P — 練習、Ctrl+G — 戦略、Ctrl+, — 設定、F1 — ルール、Ctrl+Q — 終了。&lt;/p&gt;
&lt;p&gt;「ヒント」は、サイコロを振っている方の勝つ確率と最善の手を教えてくれます。「相手はコンピューター」をオンにすると、相手の番はコンピューターが「コンピューターの強さ」で選んだ強さで受け持ちます。「初心者」はそのターンの点数が 10 点になると交代し、「中級者」は 20 点で交代します。常に最善の手を打つのは「達人」だけです。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>試合</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>履歴を消去…</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>試合数</translation>
    </message>
    <message>
        <source>Побед Игрока</source>
        <translation>プレイヤーの勝ち数</translation>
    </message>
    <message>
        <source>Побед Партнера</source>
        <translation>相手の勝ち数</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Доля побед Игрока</source>
        <translation>プレイヤーの勝率</translation>
    </message>
    <message>
        <source>Лучшая серия Игрока</source>
        <translation>プレイヤーの最多連勝</translation>
    </message>
    <message>
        <source>Потеряно за партию</source>
        <translation>1試合あたりの損失</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>2人対戦</translation>
    </message>
    <message>
        <source>Компьютер — Новичок</source>
        <translation>コンピューター — 初心者</translation>
    </message>
    <message>
        <source>Компьютер — Любитель</source>
        <translation>コンピューター — 中級者</translation>
    </message>
    <message>
        <source>Компьютер — Мастер</source>
        <translation>コンピューター — 達人</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>победа Игрока</source>
        <translation>プレイヤーの勝ち</translation>
    </message>
    <message>
        <source>победа Партнера</source>
        <translation>相手の勝ち</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <translation>%1%（%2–%3%）</translation>
    </message>
    <message>
        <source>История игр недоступна: %1</source>
        <translation>ゲーム履歴を利用できません：%1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>Забыть все сыгранные партии? Вернуть их будет нельзя.</source>
        <translation>これまでの試合をすべて消去しますか？元に戻すことはできません。</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>сдался Партнер</source>
        <translation>相手が降参</translation>
    </message>
    <message>
        <source>сдался Игрок</source>
        <translation>プレイヤーが降参</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>%Ln 試合が読み取れません（ファイルにありえない値があります）：表示も集計もしていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Состояние истории игр</source>
        <translation>ゲーム履歴の状態</translation>
    </message>
    <message>
        <source>Партии, которые не читаются</source>
        <translation>読み取れない試合</translation>
    </message>
</context>
<context>
    <name>TStrategyMapView</name>
    <message>
        <source>Передавать, набрав:</source>
        <translation>この点で交代：</translation>
    </message>
    <message>
        <source>до победы</source>
        <translation>勝つまで振る</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>戦略を計算しています…</translation>
    </message>
    <message>
        <source>Свои очки</source>
        <translation>自分の合計点</translation>
    </message>
    <message>
        <source>Очки соперника</source>
        <translation>相手の合計点</translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message>
        <source>Стратегия</source>
        <translation>戦略</translation>
    </message>
    <message>
        <source>Карта стратегии</source>
        <translation>戦略マップ</translation>
    </message>
    <message>
        <source>По горизонтали свои очки, по вертикали очки соперника; цвет клетки — сколько набрать за ход, чтобы передать ход</source>
        <translation>横軸は自分の合計点、縦軸は相手の合計点。マスの色は、ターンの点がいくつになったら交代するかを示します</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>局面</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>&amp;Границы правила на карте</source>
        <translation>ルールの境界をマップに表示(&amp;B)</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %</source>
        <translation>自分 %1、相手 %2：勝つまで振る。ターン開始時の勝つ確率 %3%</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %</source>
        <translation>自分 %1、相手 %2：%3 点で交代。ターン開始時の勝つ確率 %4%</translation>
    </message>
    <message>
        <source>; у самой цели снова бросать</source>
        <translation>。ゴール目前では再び振る</translation>
    </message>
    <message>
        <source>; набрав %1, снова бросать</source>
        <translation>。%1 点で再び振る</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>戦略を計算しています…</translation>
    </message>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>ルール：両者とも %n 点未満の間は、ターンの点が %2 + (相手の点 − 自分の点) / %3 に達したら交代し、その後は勝つまで振ります。完璧なプレーに対する勝率は %4%、「%5 点で交代」は %6%。</numerusform>
        </translation>
    </message>
</context>
</TS>
