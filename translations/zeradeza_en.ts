<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>About the authors</translation>
    </message>
    <message>
        <source>Пляжный мяч</source>
        <translation>Beach ball</translation>
    </message>
    <message>
        <source>Игра в кости для двоих</source>
        <translation>A dice game for two</translation>
    </message>
    <message>
        <source>Zeradeza</source>
        <translation>Zeradeza</translation>
    </message>
    <message>
        <source>Авторы: команда Zeradeza</source>
        <translation>By the Zeradeza team</translation>
    </message>
    <message>
        <source>Написано на Linux, 2026 год</source>
        <translation>Written on Linux, 2026</translation>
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
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Игра в кости для двоих за одним компьютером.</source>
        <translation>A dice game for two players at one computer.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>Help: %1 --help</translation>
    </message>
    <message>
        <source>Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.</source>
        <translation>Qt options such as -platform, -style, -geometry and -display work too.</translation>
    </message>
    <message>
        <source>бросить кубик</source>
        <translation>roll the die</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>pass the die</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>new game</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>совет</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>Партнер — компьютер: за Партнера ходит компьютер</source>
        <translation>computer plays Partner, on or off</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>rules of the game</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures
текущей папки, а если её там нет — из первой из этих папок, где она есть:</source>
        <translation>The die pictures, Pictures/0.jpg … Pictures/6.jpg, are read from the Pictures folder
of the current folder, or, where it has none, from the first of these folders that has one:</translation>
    </message>
    <message>
        <source>разбор партии</source>
        <translation>review of a game</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>statistics</translation>
    </message>
    <message>
        <source>тренировка</source>
        <translation>practice</translation>
    </message>
    <message>
        <source>стратегия</source>
        <translation>strategy</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>settings</translation>
    </message>
</context>
<context>
    <name>TComputerLabel</name>
    <message>
        <source>Компьютер</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <translation>Computer: %1</translation>
    </message>
</context>
<context>
    <name>TGameEnd</name>
    <message>
        <source>Игрок сдался. Новая Игра!</source>
        <translation>The Player gave up. New game!</translation>
    </message>
    <message>
        <source>Партнер сдался. Новая Игра!</source>
        <translation>The Partner gave up. New game!</translation>
    </message>
    <message>
        <source>Победил Игрок, %L1 : %L2. Новая Игра!</source>
        <translation>The Player wins, %L1 : %L2. New game!</translation>
    </message>
    <message>
        <source>Победил Партнер, %L1 : %L2. Новая Игра!</source>
        <translation>The Partner wins, %L1 : %L2. New game!</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Файл истории игр «%1» занят другой программой.</source>
        <translation>The game history file “%1” is in use by another program.</translation>
    </message>
    <message>
        <source>На диске не хватает места для истории игр «%1».</source>
        <translation>There is not enough disk space for the game history “%1”.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» нельзя изменить.</source>
        <translation>The game history file “%1” cannot be changed.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не открывается.</source>
        <translation>The game history file “%1” cannot be opened.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть или записать.</source>
        <translation>The game history file “%1” could not be read or written.</translation>
    </message>
    <message>
        <source>Ошибка в файле истории игр «%1»: %2</source>
        <translation>Error in the game history file “%1”: %2</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.</source>
        <translation>The game history file “%1” can only be read: new games are not kept in it.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не сохраняются.</source>
        <translation>The game history file “%1” was written by a newer version of the game: this run’s games are not kept in it.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится не файл.</source>
        <translation>There is something other than a file where the game history file “%1” should be.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится папка.</source>
        <translation>There is a folder where the game history file “%1” should be.</translation>
    </message>
    <message>
        <source>Нет драйвера SQLite для Qt: история игр не ведётся.</source>
        <translation>Qt has no SQLite driver: the game history is not kept.</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1» для истории игр.</source>
        <translation>Could not create the folder “%1” for the game history.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.</source>
        <translation>The game history file “%1” is damaged and could not be put aside (%2); it has been left as it was.</translation>
    </message>
    <message>
        <source>Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.</source>
        <translation>The game history file was damaged. It has been kept as “%1”, and a new history has begun.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» снова оказался повреждён.</source>
        <translation>The game history file “%1” turned out to be damaged again.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть.</source>
        <translation>The game history file “%1” could not be read.</translation>
    </message>
    <message>
        <source>Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, каким он был, сохранён как «%2».</source>
        <translation>Games from an earlier version’s history file that cannot be read, not carried over: %1. The file as it was has been kept as “%2”.</translation>
    </message>
</context>
<context>
    <name>TKeepWarning</name>
    <message>
        <source>Партия не сохранена в истории игр. %1 Игра продолжается.</source>
        <translation>The game was not kept in the game history. %1 Play goes on.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>%Ln game of this run was not kept in the game history.</numerusform>
            <numerusform>%Ln games of this run were not kept in the game history.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message>
        <source>График потерь</source>
        <translation>Chance lost chart</translation>
    </message>
    <message>
        <source>Нет разобранных партий против компьютера.</source>
        <translation>No reviewed games against the computer.</translation>
    </message>
    <message>
        <source>раньше</source>
        <translation>earlier</translation>
    </message>
    <message>
        <source>позже</source>
        <translation>later</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>Games: %1. Lost in the last: %2 %, on average over the last %n game: %4 %.</numerusform>
            <numerusform>Games: %1. Lost in the last: %2 %, on average over the last %n games: %4 %.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>Chance the Player lost per game against the computer; the line is the mean over %n game</numerusform>
            <numerusform>Chance the Player lost per game against the computer; the line is the mean over %n games</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Суммарные очки:</source>
        <translation>Banked points:</translation>
    </message>
    <message>
        <source>Текущие очки:</source>
        <translation>Turn points:</translation>
    </message>
    <message>
        <source>Число побед:</source>
        <translation>Wins:</translation>
    </message>
    <message>
        <source>Игрок: Текущие очки</source>
        <translation>Player: turn points</translation>
    </message>
    <message>
        <source>Игрок: Суммарные очки</source>
        <translation>Player: banked points</translation>
    </message>
    <message>
        <source>Игрок: Число побед</source>
        <translation>Player: wins</translation>
    </message>
    <message>
        <source>Передать ход</source>
        <translation>Pass the die</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Партнер: Текущие очки</source>
        <translation>Partner: turn points</translation>
    </message>
    <message>
        <source>Партнер: Суммарные очки</source>
        <translation>Partner: banked points</translation>
    </message>
    <message>
        <source>Партнер: Число побед</source>
        <translation>Partner: wins</translation>
    </message>
    <message>
        <source>Кубик</source>
        <translation>Die</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Табло</source>
        <translation>Scoreboard</translation>
    </message>
    <message>
        <source>Счет:  0 : 0</source>
        <translation>Score:  0 : 0</translation>
    </message>
    <message>
        <source>Бросает: Партнер</source>
        <translation>Rolls: Partner</translation>
    </message>
    <message>
        <source>Игра: </source>
        <translation>Game:</translation>
    </message>
    <message>
        <source>Партия до 100</source>
        <translation>Playing to 100</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>Give up!</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Ход</source>
        <translation>&amp;Turn</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Новая Игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Бросить кубик</source>
        <translation>Roll the die</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Computer plays Partner</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About Zeradeza...</translation>
    </message>
    <message>
        <source>Не могу создать объект под изображение кубика!</source>
        <translation>Cannot create an object for the die picture!</translation>
    </message>
    <message>
        <source>Новая Игра!</source>
        <translation>New game!</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл &quot; 0.jpg! &quot; </source>
        <translation>Cannot find the die picture - file &quot; 0.jpg! &quot; </translation>
    </message>
    <message>
        <source>Бросает Игрок</source>
        <translation>Player rolls</translation>
    </message>
    <message>
        <source>Бросает Партнер</source>
        <translation>Partner rolls</translation>
    </message>
    <message>
        <source>Счет  %1 : %2</source>
        <translation>Score  %1 : %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Партия до %1</source>
        <translation>Playing to %1</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл %1</source>
        <translation>Cannot find the die picture - file %1</translation>
    </message>
    <message>
        <source>Кубик: %1</source>
        <translation>Die: %1</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Game review</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Computer Strength</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: бросать.</source>
        <translation>Partner’s chance to win: %L1%. Hint: roll.</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: передать ход.</source>
        <translation>Partner’s chance to win: %L1%. Hint: pass the die.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: бросать.</source>
        <translation>Player’s chance to win: %L1%. Hint: roll.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: передать ход.</source>
        <translation>Player’s chance to win: %L1%. Hint: pass the die.</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>Strategy</translation>
    </message>
    <message>
        <source>Параметры…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Сдаться и отдать партию?</source>
        <translation>Give up and hand over the game?</translation>
    </message>
    <message>
        <source>Номер игры</source>
        <translation>Game number</translation>
    </message>
    <message>
        <source>Счет побед</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>Whose turn</translation>
    </message>
    <message>
        <source>Очки для победы</source>
        <translation>Points to win</translation>
    </message>
</context>
<context>
    <name>TParametersDialog</name>
    <message>
        <source>Параметры</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&amp;Масштаб:</source>
        <translation>S&amp;cale:</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>С&amp;корость компьютера:</source>
        <translation>Computer s&amp;peed:</translation>
    </message>
    <message>
        <source>Скорость компьютера</source>
        <translation>Computer speed</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Обычно</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Спрашивать перед «Сдаюсь!»</source>
        <translation>Ask before “Give up!”</translation>
    </message>
    <message>
        <source>Называть победителя</source>
        <translation>Name the winner</translation>
    </message>
    <message>
        <source>Показывать каждый бросок</source>
        <translation>Show every roll</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Computer plays Partner</translation>
    </message>
    <message>
        <source>&amp;Сила компьютера:</source>
        <translation>Computer &amp;strength:</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Computer Strength</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Окно в %1 не помещается на экране: будет %2.</source>
        <translation>The window does not fit the screen at %1: it will be %2.</translation>
    </message>
    <message>
        <source>Примечание к масштабу</source>
        <translation>Note on the scale</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>Тренировка</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Откуда позиция</source>
        <translation>Where the position comes from</translation>
    </message>
    <message>
        <source>Бросить</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Позиции готовятся…</source>
        <translation>Preparing positions…</translation>
    </message>
    <message>
        <source>Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % и больше.</source>
        <translation>No mistakes of your own to practise yet: here are positions where the wrong choice costs 2% or more.</translation>
    </message>
    <message>
        <source>%1 : %2, за ход %3</source>
        <translation>%1 : %2, %3 this turn</translation>
    </message>
    <message>
        <source>случайная позиция</source>
        <translation>random position</translation>
    </message>
    <message>
        <source>из партии %1</source>
        <translation>from the game of %1</translation>
    </message>
    <message>
        <source>Верно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Right. Roll — %1%, pass — %2%.</translation>
    </message>
    <message>
        <source>Неверно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Wrong. Roll — %1%, pass — %2%.</translation>
    </message>
    <message>
        <source>Осталось: %1. Верно: %2 из %3.</source>
        <translation>Left: %1. Right: %2 of %3.</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Разбор партии</source>
        <translation>Game review</translation>
    </message>
    <message>
        <source>&amp;Партия:</source>
        <translation>&amp;Game:</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу после каждого хода; фон показывает, у кого кубик</source>
        <translation>The Player&apos;s chance to win after every move; the background shows who held the die</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>Decisions</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>За ход</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Лучше</source>
        <translation>Better</translation>
    </message>
    <message>
        <source>Потеряно</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Партия %1 (идёт)</source>
        <translation>Game %1 (in play)</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>Game %1</translation>
    </message>
    <message>
        <source>бросить</source>
        <translation>throw</translation>
    </message>
    <message>
        <source>передать</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>сдаться</source>
        <translation>give up</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>mistake</translation>
    </message>
    <message>
        <source>неточность</source>
        <translation>inaccuracy</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: %2, %3, потеряно %4 %, удача %5 %</source>
        <translation>%1: %2, %3, %4 % lost, luck %5 %</translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>%n decision</numerusform>
            <numerusform>%n decisions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>%n best</numerusform>
            <numerusform>%n best</numerusform>
        </translation>
    </message>
    <message>
        <source>Шанс Игрока: %1 %</source>
        <translation>Player&apos;s chance: %1 %</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>Start of the game</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3, %4, потеряно %5</source>
        <translation>Move %1: %2, %3, %4, %5 lost</translation>
    </message>
    <message>
        <source>Эту партию не показать: ее запись повреждена.</source>
        <translation>This game cannot be shown: its record is damaged.</translation>
    </message>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>This game was played to %n point: it cannot be reviewed.</numerusform>
            <numerusform>This game was played to %n points: it cannot be reviewed.</numerusform>
        </translation>
    </message>
    <message>
        <source>Итог Игрока</source>
        <translation>Player’s summary</translation>
    </message>
    <message>
        <source>Итог Партнера</source>
        <translation>Partner’s summary</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the game</translation>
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
        <translation>&lt;p&gt;Player and Partner take turns rolling one die.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;A roll of 2 to 6 adds to the points of the turn.&lt;/li&gt;
&lt;li&gt;A one wipes out the points of the turn, and the die goes to the other side.&lt;/li&gt;
&lt;li&gt;“Pass the die” banks the points of the turn and gives the die to the other side.&lt;/li&gt;
&lt;li&gt;The first side to reach 120 points, banked and turn points together, wins, and a new game starts at once; the die decides who rolls first.&lt;/li&gt;
&lt;li&gt;“Give up!” gives the win to the other side; against the computer it is always the person who gives up.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Keys: Enter — roll, Esc — pass the die, Ctrl+N — new game, Ctrl+H — hint, Ctrl+M — computer plays Partner, Ctrl+R — review of a game, Ctrl+T — statistics, Ctrl+P — practice, Ctrl+G — strategy, Ctrl+, — settings, F1 — rules, Ctrl+Q — quit.&lt;/p&gt;
&lt;p&gt;“Hint” tells the rolling side its chance to win and the best move. With “Computer plays Partner” on, the computer plays the Partner’s side at the strength chosen under “Computer Strength”: the Novice passes once its turn holds 10 points, the Amateur at 20, and only the Master plays perfectly.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Clear History…</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Побед Игрока</source>
        <translation>Player Wins</translation>
    </message>
    <message>
        <source>Побед Партнера</source>
        <translation>Partner Wins</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Abandoned</translation>
    </message>
    <message>
        <source>Доля побед Игрока</source>
        <translation>Player Win Rate</translation>
    </message>
    <message>
        <source>Лучшая серия Игрока</source>
        <translation>Player Best Streak</translation>
    </message>
    <message>
        <source>Потеряно за партию</source>
        <translation>Lost per Game</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>Компьютер — Новичок</source>
        <translation>Computer — Novice</translation>
    </message>
    <message>
        <source>Компьютер — Любитель</source>
        <translation>Computer — Amateur</translation>
    </message>
    <message>
        <source>Компьютер — Мастер</source>
        <translation>Computer — Master</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>abandoned</translation>
    </message>
    <message>
        <source>победа Игрока</source>
        <translation>Player won</translation>
    </message>
    <message>
        <source>победа Партнера</source>
        <translation>Partner won</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <translation>%1 % (%2–%3 %)</translation>
    </message>
    <message>
        <source>История игр недоступна: %1</source>
        <translation>The game history is unavailable: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Забыть все сыгранные партии? Вернуть их будет нельзя.</source>
        <translation>Forget every game played? This cannot be undone.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>сдался Партнер</source>
        <translation>Partner gave up</translation>
    </message>
    <message>
        <source>сдался Игрок</source>
        <translation>Player gave up</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>%Ln game cannot be read (the file holds impossible values): it is not shown or counted.</numerusform>
            <numerusform>%Ln games cannot be read (the file holds impossible values): they are not shown or counted.</numerusform>
        </translation>
    </message>
    <message>
        <source>Состояние истории игр</source>
        <translation>State of the game history</translation>
    </message>
    <message>
        <source>Партии, которые не читаются</source>
        <translation>Games that cannot be read</translation>
    </message>
</context>
<context>
    <name>TStrategyMapView</name>
    <message>
        <source>Передавать, набрав:</source>
        <translation>Pass at:</translation>
    </message>
    <message>
        <source>до победы</source>
        <translation>to the goal</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Working out the strategy…</translation>
    </message>
    <message>
        <source>Свои очки</source>
        <translation>Own points</translation>
    </message>
    <message>
        <source>Очки соперника</source>
        <translation>Opponent&apos;s points</translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message>
        <source>Стратегия</source>
        <translation>Strategy</translation>
    </message>
    <message>
        <source>Карта стратегии</source>
        <translation>Strategy map</translation>
    </message>
    <message>
        <source>По горизонтали свои очки, по вертикали очки соперника; цвет клетки — сколько набрать за ход, чтобы передать ход</source>
        <translation>Across, your banked points; up, the opponent&apos;s; a cell&apos;s colour is the turn total at which to pass the die</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>&amp;Границы правила на карте</source>
        <translation>Rule &amp;boundaries on the map</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %</source>
        <translation>Own %1, opponent %2: roll to the goal; chance to win at the start of the turn %3 %</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %</source>
        <translation>Own %1, opponent %2: pass at %3; chance to win at the start of the turn %4 %</translation>
    </message>
    <message>
        <source>; у самой цели снова бросать</source>
        <translation>; near the goal, roll again</translation>
    </message>
    <message>
        <source>; набрав %1, снова бросать</source>
        <translation>; at %1, roll again</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Working out the strategy…</translation>
    </message>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>Rule: while both sides have fewer than %n point, pass once the turn holds %2 + (opponent&apos;s points − own) / %3; then roll to the goal. Against perfect play it wins %4 % of games, “pass at %5” %6 %.</numerusform>
            <numerusform>Rule: while both sides have fewer than %n points, pass once the turn holds %2 + (opponent&apos;s points − own) / %3; then roll to the goal. Against perfect play it wins %4 % of games, “pass at %5” %6 %.</numerusform>
        </translation>
    </message>
</context>
</TS>
