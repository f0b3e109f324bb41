<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>Über die Autoren</translation>
    </message>
    <message>
        <source>Пляжный мяч</source>
        <translation>Wasserball</translation>
    </message>
    <message>
        <source>Игра в кости для двоих</source>
        <translation>Ein Würfelspiel für zwei</translation>
    </message>
    <message>
        <source>Zeradeza</source>
        <translation>Zeradeza</translation>
    </message>
    <message>
        <source>Авторы: команда Zeradeza</source>
        <translation>Autoren: das Zeradeza-Team</translation>
    </message>
    <message>
        <source>Написано на Linux, 2026 год</source>
        <translation>Geschrieben unter Linux, 2026</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Игра в кости для двоих за одним компьютером.</source>
        <translation>Ein Würfelspiel für zwei an einem Computer.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>Hilfe: %1 --help</translation>
    </message>
    <message>
        <source>Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.</source>
        <translation>Qt-Optionen wie -platform, -style, -geometry und -display gelten ebenfalls.</translation>
    </message>
    <message>
        <source>бросить кубик</source>
        <translation>würfeln</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>abgeben</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>совет</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Партнер — компьютер: за Партнера ходит компьютер</source>
        <translation>gegen den Computer spielen (ein/aus)</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures
текущей папки, а если её там нет — из первой из этих папок, где она есть:</source>
        <translation>Die Würfelbilder, Pictures/0.jpg … Pictures/6.jpg, kommen aus dem Ordner Pictures
des aktuellen Ordners oder, wenn es ihn dort nicht gibt, aus dem ersten dieser Ordner, der ihn hat:</translation>
    </message>
    <message>
        <source>разбор партии</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>тренировка</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>стратегия</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>Einstellungen</translation>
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
        <translation>Der Spieler hat aufgegeben. Neues Spiel!</translation>
    </message>
    <message>
        <source>Партнер сдался. Новая Игра!</source>
        <translation>Der Partner hat aufgegeben. Neues Spiel!</translation>
    </message>
    <message>
        <source>Победил Игрок, %L1 : %L2. Новая Игра!</source>
        <translation>Der Spieler gewinnt, %L1 : %L2. Neues Spiel!</translation>
    </message>
    <message>
        <source>Победил Партнер, %L1 : %L2. Новая Игра!</source>
        <translation>Der Partner gewinnt, %L1 : %L2. Neues Spiel!</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Файл истории игр «%1» занят другой программой.</source>
        <translation>Die Chronikdatei „%1“ wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>На диске не хватает места для истории игр «%1».</source>
        <translation>Auf dem Datenträger ist nicht genug Platz für die Spielchronik „%1“.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» нельзя изменить.</source>
        <translation>Die Chronikdatei „%1“ kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не открывается.</source>
        <translation>Die Chronikdatei „%1“ lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть или записать.</source>
        <translation>Die Chronikdatei „%1“ konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message>
        <source>Ошибка в файле истории игр «%1»: %2</source>
        <translation>Fehler in der Chronikdatei „%1“: %2</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.</source>
        <translation>Die Chronikdatei „%1“ kann nur gelesen werden: Neue Spiele werden darin nicht gespeichert.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не сохраняются.</source>
        <translation>Die Chronikdatei „%1“ wurde von einer neueren Version des Spiels geschrieben: Die Spiele dieses Laufs werden darin nicht gespeichert.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится не файл.</source>
        <translation>Wo die Chronikdatei „%1“ liegen sollte, ist keine Datei.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится папка.</source>
        <translation>Wo die Chronikdatei „%1“ liegen sollte, ist ein Ordner.</translation>
    </message>
    <message>
        <source>Нет драйвера SQLite для Qt: история игр не ведётся.</source>
        <translation>Qt fehlt der SQLite-Treiber: Es wird keine Spielchronik geführt.</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1» для истории игр.</source>
        <translation>Der Ordner „%1“ für die Spielchronik konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.</source>
        <translation>Die Chronikdatei „%1“ ist beschädigt und konnte nicht beiseitegelegt werden (%2); sie bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.</source>
        <translation>Die Chronikdatei war beschädigt. Sie wurde als „%1“ aufbewahrt, und eine neue Spielchronik wurde begonnen.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» снова оказался повреждён.</source>
        <translation>Die Chronikdatei „%1“ ist schon wieder beschädigt.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть.</source>
        <translation>Die Chronikdatei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, каким он был, сохранён как «%2».</source>
        <translation>Unlesbare Spiele aus der Chronikdatei einer früheren Version, nicht übernommen: %1. Die Datei, wie sie war, wurde als „%2“ aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>TKeepWarning</name>
    <message>
        <source>Партия не сохранена в истории игр. %1 Игра продолжается.</source>
        <translation>Das Spiel wurde nicht in der Spielchronik gespeichert. %1 Es wird weitergespielt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>%Ln Spiel dieser Sitzung wurde nicht in der Spielchronik gespeichert.</numerusform>
            <numerusform>%Ln Spiele dieser Sitzung wurden nicht in der Spielchronik gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message>
        <source>График потерь</source>
        <translation>Verlustdiagramm</translation>
    </message>
    <message>
        <source>Нет разобранных партий против компьютера.</source>
        <translation>Noch keine analysierten Spiele gegen den Computer.</translation>
    </message>
    <message>
        <source>раньше</source>
        <translation>früher</translation>
    </message>
    <message>
        <source>позже</source>
        <translation>später</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>Spiele: %1. Verlust im letzten: %2&#xa0;%, im Schnitt über %n Spiel: %4&#xa0;%.</numerusform>
            <numerusform>Spiele: %1. Verlust im letzten: %2&#xa0;%, im Schnitt der letzten %n Spiele: %4&#xa0;%.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>Verlust des Spielers pro Spiel gegen den Computer; die Linie zeigt den Schnitt über %n Spiel</numerusform>
            <numerusform>Verlust des Spielers pro Spiel gegen den Computer; die Linie zeigt den Schnitt über %n Spiele</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Игрок</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Суммарные очки:</source>
        <translation>Gesamtpunkte:</translation>
    </message>
    <message>
        <source>Текущие очки:</source>
        <translation>Punkte im Zug:</translation>
    </message>
    <message>
        <source>Число побед:</source>
        <translation>Siege:</translation>
    </message>
    <message>
        <source>Игрок: Текущие очки</source>
        <translation>Spieler: Punkte im Zug</translation>
    </message>
    <message>
        <source>Игрок: Суммарные очки</source>
        <translation>Spieler: Gesamtpunkte</translation>
    </message>
    <message>
        <source>Игрок: Число побед</source>
        <translation>Spieler: Siege</translation>
    </message>
    <message>
        <source>Передать ход</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Партнер: Текущие очки</source>
        <translation>Partner: Punkte im Zug</translation>
    </message>
    <message>
        <source>Партнер: Суммарные очки</source>
        <translation>Partner: Gesamtpunkte</translation>
    </message>
    <message>
        <source>Партнер: Число побед</source>
        <translation>Partner: Siege</translation>
    </message>
    <message>
        <source>Кубик</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Табло</source>
        <translation>Anzeigetafel</translation>
    </message>
    <message>
        <source>Счет:  0 : 0</source>
        <translation>Stand:  0 : 0</translation>
    </message>
    <message>
        <source>Бросает: Партнер</source>
        <translation>Es würfelt: Partner</translation>
    </message>
    <message>
        <source>Игра: </source>
        <translation>Spiel:</translation>
    </message>
    <message>
        <source>Партия до 100</source>
        <translation>Spiel bis 100</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>Aufgeben!</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Ход</source>
        <translation>&amp;Zug</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Новая Игра</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Бросить кубик</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Gegen den Computer spielen</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Über Zeradeza...</translation>
    </message>
    <message>
        <source>Не могу создать объект под изображение кубика!</source>
        <translation>Das Objekt für das Würfelbild lässt sich nicht anlegen!</translation>
    </message>
    <message>
        <source>Новая Игра!</source>
        <translation>Neues Spiel!</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл &quot; 0.jpg! &quot; </source>
        <translation>Würfelbild nicht gefunden - Datei &quot; 0.jpg! &quot; </translation>
    </message>
    <message>
        <source>Бросает Игрок</source>
        <translation>Spieler würfelt</translation>
    </message>
    <message>
        <source>Бросает Партнер</source>
        <translation>Partner würfelt</translation>
    </message>
    <message>
        <source>Счет  %1 : %2</source>
        <translation>Stand  %1 : %2</translation>
    </message>
    <message>
        <source>Партия до %1</source>
        <translation>Spiel bis %1</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл %1</source>
        <translation>Würfelbild nicht gefunden - Datei %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Кубик: %1</source>
        <translation>Würfel: %1</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Spielstärke des Computers</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: бросать.</source>
        <translation>Gewinnchance des Partners: %L1&#xa0;%. Tipp: würfeln.</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: передать ход.</source>
        <translation>Gewinnchance des Partners: %L1&#xa0;%. Tipp: abgeben.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: бросать.</source>
        <translation>Gewinnchance des Spielers: %L1&#xa0;%. Tipp: würfeln.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: передать ход.</source>
        <translation>Gewinnchance des Spielers: %L1&#xa0;%. Tipp: abgeben.</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Параметры…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Сдаться и отдать партию?</source>
        <translation>Aufgeben und das Spiel verloren geben?</translation>
    </message>
    <message>
        <source>Номер игры</source>
        <translation>Spielnummer</translation>
    </message>
    <message>
        <source>Счет побед</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>Wer am Zug ist</translation>
    </message>
    <message>
        <source>Очки для победы</source>
        <translation>Punkte zum Sieg</translation>
    </message>
</context>
<context>
    <name>TParametersDialog</name>
    <message>
        <source>Параметры</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Масштаб:</source>
        <translation>&amp;Skalierung:</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>С&amp;корость компьютера:</source>
        <translation>&amp;Tempo des Computers:</translation>
    </message>
    <message>
        <source>Скорость компьютера</source>
        <translation>Tempo des Computers</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Обычно</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Спрашивать перед «Сдаюсь!»</source>
        <translation>Vor „Aufgeben!“ nachfragen</translation>
    </message>
    <message>
        <source>Называть победителя</source>
        <translation>Sieger nennen</translation>
    </message>
    <message>
        <source>Показывать каждый бросок</source>
        <translation>Jeden Wurf zeigen</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Gegen den Computer spielen</translation>
    </message>
    <message>
        <source>&amp;Сила компьютера:</source>
        <translation>Spiel&amp;stärke des Computers:</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Spielstärke des Computers</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Окно в %1 не помещается на экране: будет %2.</source>
        <translation>Bei %1 passt das Fenster nicht auf den Bildschirm: es wird %2.</translation>
    </message>
    <message>
        <source>Примечание к масштабу</source>
        <translation>Hinweis zur Größe</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>Тренировка</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Stellung</translation>
    </message>
    <message>
        <source>Откуда позиция</source>
        <translation>Herkunft der Stellung</translation>
    </message>
    <message>
        <source>Бросить</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Позиции готовятся…</source>
        <translation>Stellungen werden vorbereitet…</translation>
    </message>
    <message>
        <source>Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % и больше.</source>
        <translation>Noch keine eigenen Fehler zum Üben: hier sind Stellungen, in denen die falsche Wahl 2&#xa0;% oder mehr kostet.</translation>
    </message>
    <message>
        <source>%1 : %2, за ход %3</source>
        <translation>%1 : %2, im Zug %3</translation>
    </message>
    <message>
        <source>случайная позиция</source>
        <translation>zufällige Stellung</translation>
    </message>
    <message>
        <source>из партии %1</source>
        <translation>aus dem Spiel vom %1</translation>
    </message>
    <message>
        <source>Верно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Richtig. Würfeln — %1&#xa0;%, abgeben — %2&#xa0;%.</translation>
    </message>
    <message>
        <source>Неверно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Falsch. Würfeln — %1&#xa0;%, abgeben — %2&#xa0;%.</translation>
    </message>
    <message>
        <source>Осталось: %1. Верно: %2 из %3.</source>
        <translation>Übrig: %1. Richtig: %2 von %3.</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Разбор партии</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>&amp;Партия:</source>
        <translation>&amp;Spiel:</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу после каждого хода; фон показывает, у кого кубик</source>
        <translation>Gewinnchance des Spielers nach jeder Entscheidung; der Hintergrund zeigt, wer den Würfel hatte</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>№</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Wer</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>За ход</source>
        <translation>Im Zug</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Лучше</source>
        <translation>Besser</translation>
    </message>
    <message>
        <source>Потеряно</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Партия %1 (идёт)</source>
        <translation>Spiel %1 (läuft)</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>бросить</source>
        <translation>würfeln</translation>
    </message>
    <message>
        <source>передать</source>
        <translation>abgeben</translation>
    </message>
    <message>
        <source>сдаться</source>
        <translation>aufgeben</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>неточность</source>
        <translation>Ungenauigkeit</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1: %2, %3, потеряно %4 %, удача %5 %</source>
        <translation>%1: %2, %3, Verlust %4&#xa0;%, Glück %5&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>%n Entscheidung</numerusform>
            <numerusform>%n Entscheidungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>%n optimal</numerusform>
            <numerusform>%n optimal</numerusform>
        </translation>
    </message>
    <message>
        <source>Шанс Игрока: %1 %</source>
        <translation>Gewinnchance des Spielers: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>Spielbeginn</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3, %4, потеряно %5</source>
        <translation>Entscheidung %1: %2, %3, %4, Verlust %5</translation>
    </message>
    <message>
        <source>Эту партию не показать: ее запись повреждена.</source>
        <translation>Dieses Spiel lässt sich nicht zeigen: seine Aufzeichnung ist beschädigt.</translation>
    </message>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>Dieses Spiel ging bis %n Punkt und lässt sich nicht analysieren.</numerusform>
            <numerusform>Dieses Spiel ging bis %n Punkte und lässt sich nicht analysieren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Итог Игрока</source>
        <translation>Bilanz des Spielers</translation>
    </message>
    <message>
        <source>Итог Партнера</source>
        <translation>Bilanz des Partners</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Правила игры</source>
        <translation>Spielregeln</translation>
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
        <translation>&lt;p&gt;Spieler und Partner würfeln abwechselnd mit einem Würfel.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Eine 2 bis 6 kommt zu den Punkten im Zug hinzu.&lt;/li&gt;
&lt;li&gt;Eine 1 löscht die Punkte im Zug, und der Würfel geht an die andere Seite.&lt;/li&gt;
&lt;li&gt;„Abgeben“ schreibt die Punkte im Zug den Gesamtpunkten gut und gibt den Würfel an die andere Seite.&lt;/li&gt;
&lt;li&gt;Wer zuerst 120 Punkte erreicht, Gesamtpunkte und Punkte im Zug zusammen, gewinnt, und sofort beginnt ein neues Spiel; wer zuerst würfelt, entscheidet der Würfel.&lt;/li&gt;
&lt;li&gt;„Aufgeben!“ schenkt der anderen Seite den Sieg; gegen den Computer gibt immer der Mensch auf.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tasten: Enter – würfeln, Esc – abgeben, Strg+N – neues Spiel, Strg+H – Tipp, Strg+M – gegen den Computer spielen, Strg+R – Spielanalyse, Strg+T – Statistik, Strg+P – Training, Strg+G – Strategie, Strg+, – Einstellungen, F1 – Spielregeln, Strg+Q – beenden.&lt;/p&gt;
&lt;p&gt;„Tipp“ nennt der Seite, die gerade würfelt, ihre Gewinnchance und den besten Zug. Ist „Gegen den Computer spielen“ eingeschaltet, spielt der Computer den Partner, so stark, wie unter „Spielstärke des Computers“ gewählt: Der Anfänger gibt ab, sobald sein Zug 10 Punkte hat, der Amateur bei 20, und nur der Profi spielt bestmöglich.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Chronik leeren…</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Побед Игрока</source>
        <translation>Siege Spieler</translation>
    </message>
    <message>
        <source>Побед Партнера</source>
        <translation>Siege Partner</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Доля побед Игрока</source>
        <translation>Siegquote Spieler</translation>
    </message>
    <message>
        <source>Лучшая серия Игрока</source>
        <translation>Beste Serie Spieler</translation>
    </message>
    <message>
        <source>Потеряно за партию</source>
        <translation>Verlust pro Spiel</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Компьютер — Новичок</source>
        <translation>Computer – Anfänger</translation>
    </message>
    <message>
        <source>Компьютер — Любитель</source>
        <translation>Computer – Amateur</translation>
    </message>
    <message>
        <source>Компьютер — Мастер</source>
        <translation>Computer – Profi</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>победа Игрока</source>
        <translation>Sieg des Spielers</translation>
    </message>
    <message>
        <source>победа Партнера</source>
        <translation>Sieg des Partners</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <translation>%1&#xa0;% (%2–%3&#xa0;%)</translation>
    </message>
    <message>
        <source>История игр недоступна: %1</source>
        <translation>Die Spielchronik ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Забыть все сыгранные партии? Вернуть их будет нельзя.</source>
        <translation>Alle gespielten Spiele vergessen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>сдался Партнер</source>
        <translation>Partner gab auf</translation>
    </message>
    <message>
        <source>сдался Игрок</source>
        <translation>Spieler gab auf</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>%Ln Spiel ist unlesbar (die Datei enthält unmögliche Werte): Es wird weder angezeigt noch gezählt.</numerusform>
            <numerusform>%Ln Spiele sind unlesbar (die Datei enthält unmögliche Werte): Sie werden weder angezeigt noch gezählt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Состояние истории игр</source>
        <translation>Zustand der Spielchronik</translation>
    </message>
    <message>
        <source>Партии, которые не читаются</source>
        <translation>Unlesbare Spiele</translation>
    </message>
</context>
<context>
    <name>TStrategyMapView</name>
    <message>
        <source>Передавать, набрав:</source>
        <translation>Abgeben bei:</translation>
    </message>
    <message>
        <source>до победы</source>
        <translation>bis zum Sieg</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Die Strategie wird berechnet…</translation>
    </message>
    <message>
        <source>Свои очки</source>
        <translation>Eigene Punkte</translation>
    </message>
    <message>
        <source>Очки соперника</source>
        <translation>Punkte des Gegners</translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message>
        <source>Стратегия</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Карта стратегии</source>
        <translation>Strategiekarte</translation>
    </message>
    <message>
        <source>По горизонтали свои очки, по вертикали очки соперника; цвет клетки — сколько набрать за ход, чтобы передать ход</source>
        <translation>Waagerecht die eigenen Gesamtpunkte, senkrecht die des Gegners; die Farbe einer Zelle sagt, bei wie vielen Punkten im Zug man abgibt</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Stellung</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>&amp;Границы правила на карте</source>
        <translation>&amp;Grenzen der Regel auf der Karte</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %</source>
        <translation>Eigene %1, Gegner %2: bis zum Sieg würfeln; Gewinnchance zu Beginn des Zugs %3&#xa0;%</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %</source>
        <translation>Eigene %1, Gegner %2: abgeben bei %3; Gewinnchance zu Beginn des Zugs %4&#xa0;%</translation>
    </message>
    <message>
        <source>; у самой цели снова бросать</source>
        <translation>; kurz vor dem Ziel wieder würfeln</translation>
    </message>
    <message>
        <source>; набрав %1, снова бросать</source>
        <translation>; ab %1 wieder würfeln</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Die Strategie wird berechnet…</translation>
    </message>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>Regel: Solange beide weniger als %n Punkt haben, abgeben, sobald der Zug %2 + (Punkte des Gegners − eigene) / %3 Punkte bringt; danach bis zum Sieg würfeln. Gegen perfektes Spiel gewinnt sie %4&#xa0;% der Spiele, „abgeben bei %5“ %6&#xa0;%.</numerusform>
            <numerusform>Regel: Solange beide weniger als %n Punkte haben, abgeben, sobald der Zug %2 + (Punkte des Gegners − eigene) / %3 Punkte bringt; danach bis zum Sieg würfeln. Gegen perfektes Spiel gewinnt sie %4&#xa0;% der Spiele, „abgeben bei %5“ %6&#xa0;%.</numerusform>
        </translation>
    </message>
</context>
</TS>
