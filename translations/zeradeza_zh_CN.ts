<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>关于作者</translation>
    </message>
    <message>
        <source>Пляжный мяч</source>
        <translation>沙滩球</translation>
    </message>
    <message>
        <source>Игра в кости для двоих</source>
        <translation>双人骰子游戏</translation>
    </message>
    <message>
        <source>Zeradeza</source>
        <translation>Zeradeza</translation>
    </message>
    <message>
        <source>Авторы: команда Zeradeza</source>
        <translation>作者：Zeradeza 团队</translation>
    </message>
    <message>
        <source>Написано на Linux, 2026 год</source>
        <translation>2026 年于 Linux 上编写</translation>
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
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>显示版本号并退出。</translation>
    </message>
    <message>
        <source>Игра в кости для двоих за одним компьютером.</source>
        <translation>两人在同一台电脑上玩的骰子游戏。</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>帮助：%1 --help</translation>
    </message>
    <message>
        <source>Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.</source>
        <translation>Qt 的选项，如 -platform、-style、-geometry 和 -display，同样有效。</translation>
    </message>
    <message>
        <source>бросить кубик</source>
        <translation>掷骰子</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>交出骰子</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>совет</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Партнер — компьютер: за Партнера ходит компьютер</source>
        <translation>电脑当对手：由电脑替对手掷骰</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>游戏规则</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <source>Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures
текущей папки, а если её там нет — из первой из этих папок, где она есть:</source>
        <translation>骰子图片 Pictures/0.jpg … Pictures/6.jpg 从当前文件夹下的 Pictures 文件夹读取，
如果那里没有，则从下列文件夹中第一个含有 Pictures 的文件夹读取：</translation>
    </message>
    <message>
        <source>разбор партии</source>
        <translation>复盘</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>тренировка</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>стратегия</source>
        <translation>策略</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>TComputerLabel</name>
    <message>
        <source>Компьютер</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <translation>电脑：%1</translation>
    </message>
</context>
<context>
    <name>TGameEnd</name>
    <message>
        <source>Игрок сдался. Новая Игра!</source>
        <translation>玩家认输。新游戏！</translation>
    </message>
    <message>
        <source>Партнер сдался. Новая Игра!</source>
        <translation>对手认输。新游戏！</translation>
    </message>
    <message>
        <source>Победил Игрок, %L1 : %L2. Новая Игра!</source>
        <translation>玩家获胜，%L1 : %L2。新游戏！</translation>
    </message>
    <message>
        <source>Победил Партнер, %L1 : %L2. Новая Игра!</source>
        <translation>对手获胜，%L1 : %L2。新游戏！</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Файл истории игр «%1» занят другой программой.</source>
        <translation>游戏历史文件“%1”正被其他程序占用。</translation>
    </message>
    <message>
        <source>На диске не хватает места для истории игр «%1».</source>
        <translation>磁盘空间不足，无法保存游戏历史“%1”。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» нельзя изменить.</source>
        <translation>游戏历史文件“%1”无法修改。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не открывается.</source>
        <translation>无法打开游戏历史文件“%1”。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть или записать.</source>
        <translation>无法读写游戏历史文件“%1”。</translation>
    </message>
    <message>
        <source>Ошибка в файле истории игр «%1»: %2</source>
        <translation>游戏历史文件“%1”出错：%2</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.</source>
        <translation>游戏历史文件“%1”只能读取：新的对局不会保存到其中。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не сохраняются.</source>
        <translation>游戏历史文件“%1”是由较新版本的游戏写入的：本次运行的对局不会保存到其中。</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится не файл.</source>
        <translation>游戏历史文件“%1”所在位置不是一个文件。</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится папка.</source>
        <translation>游戏历史文件“%1”所在位置是一个文件夹。</translation>
    </message>
    <message>
        <source>Нет драйвера SQLite для Qt: история игр не ведётся.</source>
        <translation>Qt 缺少 SQLite 驱动：不会记录游戏历史。</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1» для истории игр.</source>
        <translation>无法为游戏历史创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.</source>
        <translation>游戏历史文件“%1”已损坏，且无法移到一旁（%2）；文件保持原样。</translation>
    </message>
    <message>
        <source>Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.</source>
        <translation>游戏历史文件已损坏。已将其另存为“%1”，并重新开始记录历史。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» снова оказался повреждён.</source>
        <translation>游戏历史文件“%1”再次损坏。</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть.</source>
        <translation>无法读取游戏历史文件“%1”。</translation>
    </message>
    <message>
        <source>Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, каким он был, сохранён как «%2».</source>
        <translation>旧版本历史文件中无法读取、未迁移的局数：%1。原文件已另存为“%2”。</translation>
    </message>
</context>
<context>
    <name>TKeepWarning</name>
    <message>
        <source>Партия не сохранена в истории игр. %1 Игра продолжается.</source>
        <translation>这局未能保存到游戏历史中。%1 游戏继续。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>本次运行中有 %Ln 局未保存到游戏历史。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message>
        <source>График потерь</source>
        <translation>损失图</translation>
    </message>
    <message>
        <source>Нет разобранных партий против компьютера.</source>
        <translation>还没有复盘过的人机对局。</translation>
    </message>
    <message>
        <source>раньше</source>
        <translation>较早</translation>
    </message>
    <message>
        <source>позже</source>
        <translation>较晚</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>共 %1 局。最近一局损失 %2%，最近 %n 局平均损失 %4%。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>玩家在每局人机对局中的损失；折线为 %n 局的平均值</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Игрок</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Суммарные очки:</source>
        <translation>总分：</translation>
    </message>
    <message>
        <source>Текущие очки:</source>
        <translation>本回合得分：</translation>
    </message>
    <message>
        <source>Число побед:</source>
        <translation>胜局数：</translation>
    </message>
    <message>
        <source>Игрок: Текущие очки</source>
        <translation>玩家：本回合得分</translation>
    </message>
    <message>
        <source>Игрок: Суммарные очки</source>
        <translation>玩家：总分</translation>
    </message>
    <message>
        <source>Игрок: Число побед</source>
        <translation>玩家：胜局数</translation>
    </message>
    <message>
        <source>Передать ход</source>
        <translation>交出骰子</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>掷骰</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>对手</translation>
    </message>
    <message>
        <source>Партнер: Текущие очки</source>
        <translation>对手：本回合得分</translation>
    </message>
    <message>
        <source>Партнер: Суммарные очки</source>
        <translation>对手：总分</translation>
    </message>
    <message>
        <source>Партнер: Число побед</source>
        <translation>对手：胜局数</translation>
    </message>
    <message>
        <source>Кубик</source>
        <translation>骰子</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Табло</source>
        <translation>记分板</translation>
    </message>
    <message>
        <source>Счет:  0 : 0</source>
        <translation>比分：  0 : 0</translation>
    </message>
    <message>
        <source>Бросает: Партнер</source>
        <translation>轮到对手掷骰</translation>
    </message>
    <message>
        <source>Игра: </source>
        <translation>局：</translation>
    </message>
    <message>
        <source>Партия до 100</source>
        <translation>目标分：100</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>认输！</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Ход</source>
        <translation>回合(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Новая Игра</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Бросить кубик</source>
        <translation>掷骰子</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>电脑当对手</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>游戏规则</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>关于 Zeradeza...</translation>
    </message>
    <message>
        <source>Не могу создать объект под изображение кубика!</source>
        <translation>无法为骰子图片创建对象！</translation>
    </message>
    <message>
        <source>Новая Игра!</source>
        <translation>新游戏！</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл &quot; 0.jpg! &quot; </source>
        <translation>找不到骰子图片 - 文件 &quot; 0.jpg! &quot; </translation>
    </message>
    <message>
        <source>Бросает Игрок</source>
        <translation>轮到玩家掷骰</translation>
    </message>
    <message>
        <source>Бросает Партнер</source>
        <translation>轮到对手掷骰</translation>
    </message>
    <message>
        <source>Счет  %1 : %2</source>
        <translation>比分  %1 : %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Партия до %1</source>
        <translation>目标分：%1</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл %1</source>
        <translation>找不到骰子图片 - 文件 %1</translation>
    </message>
    <message>
        <source>Кубик: %1</source>
        <translation>骰子：%1</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>复盘</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>电脑水平</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>新手</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>业余</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: бросать.</source>
        <translation>对手的获胜几率：%L1%。提示：继续掷骰。</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: передать ход.</source>
        <translation>对手的获胜几率：%L1%。提示：交出骰子。</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: бросать.</source>
        <translation>玩家的获胜几率：%L1%。提示：继续掷骰。</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: передать ход.</source>
        <translation>玩家的获胜几率：%L1%。提示：交出骰子。</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>策略</translation>
    </message>
    <message>
        <source>Параметры…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Сдаться и отдать партию?</source>
        <translation>认输并把这局判给对方吗？</translation>
    </message>
    <message>
        <source>Номер игры</source>
        <translation>局号</translation>
    </message>
    <message>
        <source>Счет побед</source>
        <translation>胜局比分</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>轮到谁</translation>
    </message>
    <message>
        <source>Очки для победы</source>
        <translation>获胜所需分数</translation>
    </message>
</context>
<context>
    <name>TParametersDialog</name>
    <message>
        <source>Параметры</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>&amp;Масштаб:</source>
        <translation>缩放(&amp;S)：</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>С&amp;корость компьютера:</source>
        <translation>电脑速度(&amp;P)：</translation>
    </message>
    <message>
        <source>Скорость компьютера</source>
        <translation>电脑速度</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Обычно</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Спрашивать перед «Сдаюсь!»</source>
        <translation>“认输！”前先询问</translation>
    </message>
    <message>
        <source>Называть победителя</source>
        <translation>宣布获胜者</translation>
    </message>
    <message>
        <source>Показывать каждый бросок</source>
        <translation>显示每次掷出</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>电脑当对手</translation>
    </message>
    <message>
        <source>&amp;Сила компьютера:</source>
        <translation>电脑水平(&amp;L)：</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>电脑水平</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>新手</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>业余</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Окно в %1 не помещается на экране: будет %2.</source>
        <translation>%1 时窗口超出屏幕：将使用 %2。</translation>
    </message>
    <message>
        <source>Примечание к масштабу</source>
        <translation>关于缩放的说明</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>Тренировка</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>局面</translation>
    </message>
    <message>
        <source>Откуда позиция</source>
        <translation>局面来源</translation>
    </message>
    <message>
        <source>Бросить</source>
        <translation>掷骰</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>交出骰子</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Позиции готовятся…</source>
        <translation>正在准备局面…</translation>
    </message>
    <message>
        <source>Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % и больше.</source>
        <translation>还没有你自己的失误可供练习：以下是选错会损失 2% 或更多的局面。</translation>
    </message>
    <message>
        <source>%1 : %2, за ход %3</source>
        <translation>%1 : %2，本回合 %3</translation>
    </message>
    <message>
        <source>случайная позиция</source>
        <translation>随机局面</translation>
    </message>
    <message>
        <source>из партии %1</source>
        <translation>来自 %1 的对局</translation>
    </message>
    <message>
        <source>Верно. Бросить — %1 %, передать — %2 %.</source>
        <translation>正确。掷骰 — %1%，交出骰子 — %2%。</translation>
    </message>
    <message>
        <source>Неверно. Бросить — %1 %, передать — %2 %.</source>
        <translation>错误。掷骰 — %1%，交出骰子 — %2%。</translation>
    </message>
    <message>
        <source>Осталось: %1. Верно: %2 из %3.</source>
        <translation>剩余：%1。正确：%2 / %3。</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Разбор партии</source>
        <translation>复盘</translation>
    </message>
    <message>
        <source>&amp;Партия:</source>
        <translation>对局(&amp;G)：</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>对局</translation>
    </message>
    <message>
        <source>График</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу после каждого хода; фон показывает, у кого кубик</source>
        <translation>每一步后玩家的获胜几率；背景颜色表示骰子在哪一方</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>决策</translation>
    </message>
    <message>
        <source>№</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>谁</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>比分</translation>
    </message>
    <message>
        <source>За ход</source>
        <translation>本回合</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Лучше</source>
        <translation>更佳</translation>
    </message>
    <message>
        <source>Потеряно</source>
        <translation>损失</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>评价</translation>
    </message>
    <message>
        <source>Партия %1 (идёт)</source>
        <translation>第 %1 局（进行中）</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>第 %1 局</translation>
    </message>
    <message>
        <source>бросить</source>
        <translation>掷骰</translation>
    </message>
    <message>
        <source>передать</source>
        <translation>交出骰子</translation>
    </message>
    <message>
        <source>сдаться</source>
        <translation>认输</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>失误</translation>
    </message>
    <message>
        <source>неточность</source>
        <translation>欠佳</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>对手</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1: %2, %3, потеряно %4 %, удача %5 %</source>
        <translation>%1：%2，%3，损失 %4%，运气 %5%</translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>决策 %n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>最佳 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>Шанс Игрока: %1 %</source>
        <translation>玩家获胜几率：%1%</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>开局</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3, %4, потеряно %5</source>
        <translation>第 %1 步：%2，%3，%4，损失 %5</translation>
    </message>
    <message>
        <source>Эту партию не показать: ее запись повреждена.</source>
        <translation>无法显示这一局：对局记录已损坏。</translation>
    </message>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>这一局的目标分是 %n，无法复盘。</numerusform>
        </translation>
    </message>
    <message>
        <source>Итог Игрока</source>
        <translation>玩家小结</translation>
    </message>
    <message>
        <source>Итог Партнера</source>
        <translation>对手小结</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Правила игры</source>
        <translation>游戏规则</translation>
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
        <translation>&lt;p&gt;玩家和对手轮流掷一颗骰子。&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;掷出 2 到 6，点数计入本回合得分。&lt;/li&gt;
&lt;li&gt;掷出 1，本回合得分清零，骰子交给另一方。&lt;/li&gt;
&lt;li&gt;“交出骰子”把本回合得分加入总分，并把骰子交给另一方。&lt;/li&gt;
&lt;li&gt;总分加本回合得分先达到 120 分的一方获胜，随即开始新游戏；谁先掷骰由骰子决定。&lt;/li&gt;
&lt;li&gt;“认输！”把胜利让给另一方；与电脑对战时，认输的总是人。&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;按键：Enter — 掷骰子，Esc — 交出骰子，Ctrl+N — 新游戏，Ctrl+H — 提示，Ctrl+M — 电脑当对手，Ctrl+R — 复盘，Ctrl+T — 统计，Ctrl+P — 练习，Ctrl+G — 策略，Ctrl+, — 设置，F1 — 游戏规则，Ctrl+Q — 退出。&lt;/p&gt;
&lt;p&gt;“提示”告诉正在掷骰的一方它的获胜几率和最佳选择。开启“电脑当对手”后，由电脑替对手掷骰，强度按“电脑水平”中的选择：“新手”在本回合得到 10 分时交出骰子，“业余”在 20 分时交出，只有“大师”每一步都是最优的。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>对局</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>清除历史…</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>局数</translation>
    </message>
    <message>
        <source>Побед Игрока</source>
        <translation>玩家胜局</translation>
    </message>
    <message>
        <source>Побед Партнера</source>
        <translation>对手胜局</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Доля побед Игрока</source>
        <translation>玩家胜率</translation>
    </message>
    <message>
        <source>Лучшая серия Игрока</source>
        <translation>玩家最长连胜</translation>
    </message>
    <message>
        <source>Потеряно за партию</source>
        <translation>每局损失</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>比分</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>双人对战</translation>
    </message>
    <message>
        <source>Компьютер — Новичок</source>
        <translation>电脑 — 新手</translation>
    </message>
    <message>
        <source>Компьютер — Любитель</source>
        <translation>电脑 — 业余</translation>
    </message>
    <message>
        <source>Компьютер — Мастер</source>
        <translation>电脑 — 大师</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>победа Игрока</source>
        <translation>玩家获胜</translation>
    </message>
    <message>
        <source>победа Партнера</source>
        <translation>对手获胜</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <translation>%1%（%2%–%3%）</translation>
    </message>
    <message>
        <source>История игр недоступна: %1</source>
        <translation>游戏历史不可用：%1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>Забыть все сыгранные партии? Вернуть их будет нельзя.</source>
        <translation>清除所有已玩过的对局？清除后无法恢复。</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>сдался Партнер</source>
        <translation>对手认输</translation>
    </message>
    <message>
        <source>сдался Игрок</source>
        <translation>玩家认输</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>有 %Ln 局无法读取（文件中有不可能的数值）：未显示也未计入。</numerusform>
        </translation>
    </message>
    <message>
        <source>Состояние истории игр</source>
        <translation>游戏历史状态</translation>
    </message>
    <message>
        <source>Партии, которые не читаются</source>
        <translation>无法读取的对局</translation>
    </message>
</context>
<context>
    <name>TStrategyMapView</name>
    <message>
        <source>Передавать, набрав:</source>
        <translation>本回合得分达到此数即交出骰子：</translation>
    </message>
    <message>
        <source>до победы</source>
        <translation>直到获胜</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>正在计算策略…</translation>
    </message>
    <message>
        <source>Свои очки</source>
        <translation>己方总分</translation>
    </message>
    <message>
        <source>Очки соперника</source>
        <translation>对手总分</translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message>
        <source>Стратегия</source>
        <translation>策略</translation>
    </message>
    <message>
        <source>Карта стратегии</source>
        <translation>策略图</translation>
    </message>
    <message>
        <source>По горизонтали свои очки, по вертикали очки соперника; цвет клетки — сколько набрать за ход, чтобы передать ход</source>
        <translation>横轴为己方总分，纵轴为对手总分；格子的颜色表示本回合得分达到多少时交出骰子</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>局面</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>&amp;Границы правила на карте</source>
        <translation>在图上显示规则的界线(&amp;B)</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %</source>
        <translation>己方 %1，对手 %2：一直掷到获胜；回合开始时的获胜几率 %3%</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %</source>
        <translation>己方 %1，对手 %2：得到 %3 分交出骰子；回合开始时的获胜几率 %4%</translation>
    </message>
    <message>
        <source>; у самой цели снова бросать</source>
        <translation>；接近目标时再次掷骰</translation>
    </message>
    <message>
        <source>; набрав %1, снова бросать</source>
        <translation>；得到 %1 分时再次掷骰</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>正在计算策略…</translation>
    </message>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>规则：双方总分都少于 %n 时，本回合得分达到 %2 + (对手总分 − 己方总分) / %3 即交出骰子；之后一直掷到获胜。对完美策略的胜率为 %4%，“得到 %5 分就交出”为 %6%。</numerusform>
        </translation>
    </message>
</context>
</TS>
