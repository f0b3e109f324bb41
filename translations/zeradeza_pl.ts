<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>O autorach</translation>
    </message>
    <message>
        <source>Пляжный мяч</source>
        <translation>Piłka plażowa</translation>
    </message>
    <message>
        <source>Игра в кости для двоих</source>
        <translation>Gra w kości dla dwojga</translation>
    </message>
    <message>
        <source>Zeradeza</source>
        <translation>Zeradeza</translation>
    </message>
    <message>
        <source>Авторы: команда Zeradeza</source>
        <translation>Autorzy: zespół Zeradeza</translation>
    </message>
    <message>
        <source>Написано на Linux, 2026 год</source>
        <translation>Napisano pod Linuksem, 2026</translation>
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
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Игра в кости для двоих за одним компьютером.</source>
        <translation>Gra w kości dla dwojga przy jednym komputerze.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Zbędny argument „%1”.</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>Pomoc: %1 --help</translation>
    </message>
    <message>
        <source>Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.</source>
        <translation>Działają też opcje Qt, takie jak -platform, -style, -geometry i -display.</translation>
    </message>
    <message>
        <source>бросить кубик</source>
        <translation>rzuć kostką</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>oddaj kostkę</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>nowa gra</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>zakończ</translation>
    </message>
    <message>
        <source>совет</source>
        <translation>podpowiedź</translation>
    </message>
    <message>
        <source>Партнер — компьютер: за Партнера ходит компьютер</source>
        <translation>Komputer jako Partner: za Partnera gra komputer</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>zasady gry</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Klawisze:</translation>
    </message>
    <message>
        <source>Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures
текущей папки, а если её там нет — из первой из этих папок, где она есть:</source>
        <translation>Obrazki kostki, Pictures/0.jpg … Pictures/6.jpg, są wczytywane z folderu Pictures
w bieżącym folderze, a jeśli go tam nie ma — z pierwszego z tych folderów, w którym jest:</translation>
    </message>
    <message>
        <source>разбор партии</source>
        <translation>analiza partii</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>statystyki</translation>
    </message>
    <message>
        <source>тренировка</source>
        <translation>trening</translation>
    </message>
    <message>
        <source>стратегия</source>
        <translation>strategia</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>ustawienia</translation>
    </message>
</context>
<context>
    <name>TComputerLabel</name>
    <message>
        <source>Компьютер</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <translation>Komputer: %1</translation>
    </message>
</context>
<context>
    <name>TGameEnd</name>
    <message>
        <source>Игрок сдался. Новая Игра!</source>
        <translation>Gracz się poddał. Nowa gra!</translation>
    </message>
    <message>
        <source>Партнер сдался. Новая Игра!</source>
        <translation>Partner się poddał. Nowa gra!</translation>
    </message>
    <message>
        <source>Победил Игрок, %L1 : %L2. Новая Игра!</source>
        <translation>Wygrał Gracz, %L1 : %L2. Nowa gra!</translation>
    </message>
    <message>
        <source>Победил Партнер, %L1 : %L2. Новая Игра!</source>
        <translation>Wygrał Partner, %L1 : %L2. Nowa gra!</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Файл истории игр «%1» занят другой программой.</source>
        <translation>Plik historii gier „%1” jest zajęty przez inny program.</translation>
    </message>
    <message>
        <source>На диске не хватает места для истории игр «%1».</source>
        <translation>Na dysku brakuje miejsca na historię gier „%1”.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» нельзя изменить.</source>
        <translation>Pliku historii gier „%1” nie można zmienić.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не открывается.</source>
        <translation>Nie można otworzyć pliku historii gier „%1”.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть или записать.</source>
        <translation>Nie udało się odczytać ani zapisać pliku historii gier „%1”.</translation>
    </message>
    <message>
        <source>Ошибка в файле истории игр «%1»: %2</source>
        <translation>Błąd w pliku historii gier „%1”: %2</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.</source>
        <translation>Plik historii gier „%1” można tylko czytać: nowe partie nie są w nim zapisywane.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не сохраняются.</source>
        <translation>Plik historii gier „%1” zapisała nowsza wersja gry: partie z tego uruchomienia nie są w nim zapisywane.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится не файл.</source>
        <translation>W miejscu pliku historii gier „%1” jest coś, co nie jest plikiem.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится папка.</source>
        <translation>W miejscu pliku historii gier „%1” jest folder.</translation>
    </message>
    <message>
        <source>Нет драйвера SQLite для Qt: история игр не ведётся.</source>
        <translation>Brak sterownika SQLite dla Qt: historia gier nie jest zapisywana.</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1» для истории игр.</source>
        <translation>Nie udało się utworzyć folderu „%1” na historię gier.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.</source>
        <translation>Plik historii gier „%1” jest uszkodzony i nie udało się go odłożyć (%2); pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.</source>
        <translation>Plik historii gier był uszkodzony. Zachowano go jako „%1”, a historię zaczęto od nowa.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» снова оказался повреждён.</source>
        <translation>Plik historii gier „%1” znów okazał się uszkodzony.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть.</source>
        <translation>Nie udało się odczytać pliku historii gier „%1”.</translation>
    </message>
    <message>
        <source>Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, каким он был, сохранён как «%2».</source>
        <translation>Nieczytelne partie z pliku historii wcześniejszej wersji, nieprzeniesione: %1. Plik w dawnej postaci zachowano jako „%2”.</translation>
    </message>
</context>
<context>
    <name>TKeepWarning</name>
    <message>
        <source>Партия не сохранена в истории игр. %1 Игра продолжается.</source>
        <translation>Partia nie została zapisana w historii gier. %1 Gra toczy się dalej.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>%Ln partia tego uruchomienia nie została zapisana w historii gier.</numerusform>
            <numerusform>%Ln partie tego uruchomienia nie zostały zapisane w historii gier.</numerusform>
            <numerusform>%Ln partii tego uruchomienia nie zostało zapisanych w historii gier.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message>
        <source>График потерь</source>
        <translation>Wykres strat</translation>
    </message>
    <message>
        <source>Нет разобранных партий против компьютера.</source>
        <translation>Brak przeanalizowanych partii z komputerem.</translation>
    </message>
    <message>
        <source>раньше</source>
        <translation>wcześniej</translation>
    </message>
    <message>
        <source>позже</source>
        <translation>później</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>Partie: %1. Strata w ostatniej: %2%, średnio w %n ostatniej partii: %4%.</numerusform>
            <numerusform>Partie: %1. Strata w ostatniej: %2%, średnio w %n ostatnich partiach: %4%.</numerusform>
            <numerusform>Partie: %1. Strata w ostatniej: %2%, średnio w %n ostatnich partiach: %4%.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>Strata Gracza w partii z komputerem; linia — średnia z %n partii</numerusform>
            <numerusform>Strata Gracza w partii z komputerem; linia — średnia z %n partii</numerusform>
            <numerusform>Strata Gracza w partii z komputerem; linia — średnia z %n partii</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Игрок</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Суммарные очки:</source>
        <translation>Suma punktów:</translation>
    </message>
    <message>
        <source>Текущие очки:</source>
        <translation>Punkty tury:</translation>
    </message>
    <message>
        <source>Число побед:</source>
        <translation>Wygrane:</translation>
    </message>
    <message>
        <source>Игрок: Текущие очки</source>
        <translation>Gracz: punkty tury</translation>
    </message>
    <message>
        <source>Игрок: Суммарные очки</source>
        <translation>Gracz: suma punktów</translation>
    </message>
    <message>
        <source>Игрок: Число побед</source>
        <translation>Gracz: wygrane</translation>
    </message>
    <message>
        <source>Передать ход</source>
        <translation>Oddaj kostkę</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Rzuć</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Партнер: Текущие очки</source>
        <translation>Partner: punkty tury</translation>
    </message>
    <message>
        <source>Партнер: Суммарные очки</source>
        <translation>Partner: suma punktów</translation>
    </message>
    <message>
        <source>Партнер: Число побед</source>
        <translation>Partner: wygrane</translation>
    </message>
    <message>
        <source>Кубик</source>
        <translation>Kostka</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Табло</source>
        <translation>Tablica wyników</translation>
    </message>
    <message>
        <source>Счет:  0 : 0</source>
        <translation>Wynik:  0 : 0</translation>
    </message>
    <message>
        <source>Бросает: Партнер</source>
        <translation>Rzuca: Partner</translation>
    </message>
    <message>
        <source>Игра: </source>
        <translation>Gra: </translation>
    </message>
    <message>
        <source>Партия до 100</source>
        <translation>Partia do 100</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>Poddaję się!</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Ход</source>
        <translation>&amp;Ruch</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Новая Игра</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Бросить кубик</source>
        <translation>Rzuć kostką</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Komputer jako Partner</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Не могу создать объект под изображение кубика!</source>
        <translation>Nie mogę utworzyć obiektu na obrazek kostki!</translation>
    </message>
    <message>
        <source>Новая Игра!</source>
        <translation>Nowa gra!</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл &quot; 0.jpg! &quot; </source>
        <translation>Nie mogę znaleźć obrazka kostki - plik &quot; 0.jpg! &quot; </translation>
    </message>
    <message>
        <source>Бросает Игрок</source>
        <translation>Rzuca Gracz</translation>
    </message>
    <message>
        <source>Бросает Партнер</source>
        <translation>Rzuca Partner</translation>
    </message>
    <message>
        <source>Счет  %1 : %2</source>
        <translation>Wynik  %1 : %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>pusta</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Партия до %1</source>
        <translation>Partia do %1</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл %1</source>
        <translation>Nie mogę znaleźć obrazka kostki - plik %1</translation>
    </message>
    <message>
        <source>Кубик: %1</source>
        <translation>Kostka: %1</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Analiza partii</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Siła komputera</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Nowicjusz</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amator</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Mistrz</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: бросать.</source>
        <translation>Szansa Partnera na wygraną: %L1%. Podpowiedź: rzucaj dalej.</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: передать ход.</source>
        <translation>Szansa Partnera na wygraną: %L1%. Podpowiedź: oddaj kostkę.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: бросать.</source>
        <translation>Szansa Gracza na wygraną: %L1%. Podpowiedź: rzucaj dalej.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: передать ход.</source>
        <translation>Szansa Gracza na wygraną: %L1%. Podpowiedź: oddaj kostkę.</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>Strategia</translation>
    </message>
    <message>
        <source>Параметры…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Сдаться и отдать партию?</source>
        <translation>Poddać się i oddać partię?</translation>
    </message>
    <message>
        <source>Номер игры</source>
        <translation>Numer gry</translation>
    </message>
    <message>
        <source>Счет побед</source>
        <translation>Zwycięstwa</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>Czyja kolej</translation>
    </message>
    <message>
        <source>Очки для победы</source>
        <translation>Punkty do wygranej</translation>
    </message>
</context>
<context>
    <name>TParametersDialog</name>
    <message>
        <source>Параметры</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Масштаб:</source>
        <translation>&amp;Skala:</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>С&amp;корость компьютера:</source>
        <translation>Szy&amp;bkość komputera:</translation>
    </message>
    <message>
        <source>Скорость компьютера</source>
        <translation>Szybkość komputera</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Обычно</source>
        <translation>Normalnie</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Спрашивать перед «Сдаюсь!»</source>
        <translation>Pytaj przed „Poddaję się!”</translation>
    </message>
    <message>
        <source>Называть победителя</source>
        <translation>Podawaj zwycięzcę</translation>
    </message>
    <message>
        <source>Показывать каждый бросок</source>
        <translation>Pokazuj każdy rzut</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Komputer jako Partner</translation>
    </message>
    <message>
        <source>&amp;Сила компьютера:</source>
        <translation>S&amp;iła komputera:</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Siła komputera</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Nowicjusz</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amator</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Mistrz</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Окно в %1 не помещается на экране: будет %2.</source>
        <translation>W skali %1 okno nie mieści się na ekranie: będzie %2.</translation>
    </message>
    <message>
        <source>Примечание к масштабу</source>
        <translation>Uwaga o skali</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>Тренировка</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Откуда позиция</source>
        <translation>Skąd pochodzi pozycja</translation>
    </message>
    <message>
        <source>Бросить</source>
        <translation>Rzuć</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>Oddaj kostkę</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Позиции готовятся…</source>
        <translation>Przygotowywanie pozycji…</translation>
    </message>
    <message>
        <source>Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % и больше.</source>
        <translation>Nie ma jeszcze własnych błędów do ćwiczenia: oto pozycje, w których zły wybór kosztuje 2% lub więcej.</translation>
    </message>
    <message>
        <source>%1 : %2, за ход %3</source>
        <translation>%1 : %2, w turze %3</translation>
    </message>
    <message>
        <source>случайная позиция</source>
        <translation>losowa pozycja</translation>
    </message>
    <message>
        <source>из партии %1</source>
        <translation>z partii z %1</translation>
    </message>
    <message>
        <source>Верно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Dobrze. Rzucić — %1%, oddać kostkę — %2%.</translation>
    </message>
    <message>
        <source>Неверно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Źle. Rzucić — %1%, oddać kostkę — %2%.</translation>
    </message>
    <message>
        <source>Осталось: %1. Верно: %2 из %3.</source>
        <translation>Zostało: %1. Dobrze: %2 z %3.</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Uwaga</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Разбор партии</source>
        <translation>Analiza partii</translation>
    </message>
    <message>
        <source>&amp;Партия:</source>
        <translation>&amp;Partia:</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Partia</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу после каждого хода; фон показывает, у кого кубик</source>
        <translation>Szansa Gracza na wygraną po każdym ruchu; tło pokazuje, kto ma kostkę</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>Decyzje</translation>
    </message>
    <message>
        <source>№</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Kto</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>За ход</source>
        <translation>Tura</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Лучше</source>
        <translation>Lepiej</translation>
    </message>
    <message>
        <source>Потеряно</source>
        <translation>Strata</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Партия %1 (идёт)</source>
        <translation>Partia %1 (w toku)</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>Partia %1</translation>
    </message>
    <message>
        <source>бросить</source>
        <translation>rzucić</translation>
    </message>
    <message>
        <source>передать</source>
        <translation>oddać</translation>
    </message>
    <message>
        <source>сдаться</source>
        <translation>poddać się</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>неточность</source>
        <translation>niedokładność</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1: %2, %3, потеряно %4 %, удача %5 %</source>
        <translation>%1: %2, %3, strata %4%, szczęście %5%</translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>%n decyzja</numerusform>
            <numerusform>%n decyzje</numerusform>
            <numerusform>%n decyzji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>%n najlepsza</numerusform>
            <numerusform>%n najlepsze</numerusform>
            <numerusform>%n najlepszych</numerusform>
        </translation>
    </message>
    <message>
        <source>Шанс Игрока: %1 %</source>
        <translation>Szansa Gracza: %1%</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>Początek partii</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3, %4, потеряно %5</source>
        <translation>Ruch %1: %2, %3, %4, strata %5</translation>
    </message>
    <message>
        <source>Эту партию не показать: ее запись повреждена.</source>
        <translation>Tej partii nie da się pokazać: jej zapis jest uszkodzony.</translation>
    </message>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>Ta partia toczyła się do %n punktu: nie da się jej przeanalizować.</numerusform>
            <numerusform>Ta partia toczyła się do %n punktów: nie da się jej przeanalizować.</numerusform>
            <numerusform>Ta partia toczyła się do %n punktów: nie da się jej przeanalizować.</numerusform>
        </translation>
    </message>
    <message>
        <source>Итог Игрока</source>
        <translation>Podsumowanie Gracza</translation>
    </message>
    <message>
        <source>Итог Партнера</source>
        <translation>Podsumowanie Partnera</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Правила игры</source>
        <translation>Zasady gry</translation>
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
        <translation>&lt;p&gt;Gracz i Partner na zmianę rzucają jedną kostką.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Rzut od 2 do 6 dodaje oczka do punktów tury.&lt;/li&gt;
&lt;li&gt;Jedynka kasuje punkty tury, a kostka przechodzi do przeciwnika.&lt;/li&gt;
&lt;li&gt;„Oddaj kostkę” dopisuje punkty tury do sumy punktów i przekazuje kostkę przeciwnikowi.&lt;/li&gt;
&lt;li&gt;Kto pierwszy zbierze 120 punktów, licząc sumę razem z punktami tury, ten wygrywa i od razu zaczyna się nowa gra; kto rzuca pierwszy, rozstrzyga kostka.&lt;/li&gt;
&lt;li&gt;„Poddaję się!” oddaje wygraną przeciwnikowi; w grze z komputerem poddaje się zawsze człowiek.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Klawisze: Enter — rzuć kostką, Esc — oddaj kostkę, Ctrl+N — nowa gra, Ctrl+H — podpowiedź, Ctrl+M — komputer jako Partner, Ctrl+R — analiza partii, Ctrl+T — statystyki, Ctrl+P — trening, Ctrl+G — strategia, Ctrl+, — ustawienia, F1 — zasady, Ctrl+Q — zakończ.&lt;/p&gt;
&lt;p&gt;„Podpowiedź” podaje stronie, która rzuca, jej szansę na wygraną i najlepszy ruch. Po włączeniu „Komputer jako Partner” za Partnera gra komputer z siłą wybraną w menu „Siła komputera”: Nowicjusz oddaje kostkę, gdy w ruchu zbierze 10 punktów, Amator — 20, i tylko Mistrz gra bezbłędnie.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Wyczyść historię…</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Побед Игрока</source>
        <translation>Wygrane Gracza</translation>
    </message>
    <message>
        <source>Побед Партнера</source>
        <translation>Wygrane Partnera</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Przerwane</translation>
    </message>
    <message>
        <source>Доля побед Игрока</source>
        <translation>Odsetek wygranych Gracza</translation>
    </message>
    <message>
        <source>Лучшая серия Игрока</source>
        <translation>Najlepsza seria Gracza</translation>
    </message>
    <message>
        <source>Потеряно за партию</source>
        <translation>Strata na partię</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>Dwóch graczy</translation>
    </message>
    <message>
        <source>Компьютер — Новичок</source>
        <translation>Komputer — Nowicjusz</translation>
    </message>
    <message>
        <source>Компьютер — Любитель</source>
        <translation>Komputer — Amator</translation>
    </message>
    <message>
        <source>Компьютер — Мастер</source>
        <translation>Komputer — Mistrz</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>przerwana</translation>
    </message>
    <message>
        <source>победа Игрока</source>
        <translation>wygrana Gracza</translation>
    </message>
    <message>
        <source>победа Партнера</source>
        <translation>wygrana Partnera</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <translation>%1% (%2–%3%)</translation>
    </message>
    <message>
        <source>История игр недоступна: %1</source>
        <translation>Historia gier jest niedostępna: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Забыть все сыгранные партии? Вернуть их будет нельзя.</source>
        <translation>Usunąć wszystkie rozegrane partie? Nie będzie można ich przywrócić.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>сдался Партнер</source>
        <translation>poddał się Partner</translation>
    </message>
    <message>
        <source>сдался Игрок</source>
        <translation>poddał się Gracz</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>%Ln partia jest nieczytelna (plik zawiera niemożliwe wartości): nie jest pokazana ani liczona.</numerusform>
            <numerusform>%Ln partie są nieczytelne (plik zawiera niemożliwe wartości): nie są pokazane ani liczone.</numerusform>
            <numerusform>%Ln partii jest nieczytelnych (plik zawiera niemożliwe wartości): nie są pokazane ani liczone.</numerusform>
        </translation>
    </message>
    <message>
        <source>Состояние истории игр</source>
        <translation>Stan historii gier</translation>
    </message>
    <message>
        <source>Партии, которые не читаются</source>
        <translation>Partie nieczytelne</translation>
    </message>
</context>
<context>
    <name>TStrategyMapView</name>
    <message>
        <source>Передавать, набрав:</source>
        <translation>Oddaj kostkę przy:</translation>
    </message>
    <message>
        <source>до победы</source>
        <translation>do wygranej</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Trwa obliczanie strategii…</translation>
    </message>
    <message>
        <source>Свои очки</source>
        <translation>Własne punkty</translation>
    </message>
    <message>
        <source>Очки соперника</source>
        <translation>Punkty przeciwnika</translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message>
        <source>Стратегия</source>
        <translation>Strategia</translation>
    </message>
    <message>
        <source>Карта стратегии</source>
        <translation>Mapa strategii</translation>
    </message>
    <message>
        <source>По горизонтали свои очки, по вертикали очки соперника; цвет клетки — сколько набрать за ход, чтобы передать ход</source>
        <translation>Poziomo własna suma punktów, pionowo przeciwnika; kolor pola mówi, przy ilu punktach tury oddać kostkę</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Reguła</translation>
    </message>
    <message>
        <source>&amp;Границы правила на карте</source>
        <translation>&amp;Granice reguły na mapie</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %</source>
        <translation>Własne %1, przeciwnik %2: rzucać do wygranej; szansa na wygraną na początku tury %3%</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %</source>
        <translation>Własne %1, przeciwnik %2: oddać kostkę przy %3; szansa na wygraną na początku tury %4%</translation>
    </message>
    <message>
        <source>; у самой цели снова бросать</source>
        <translation>; tuż przed celem znów rzucać</translation>
    </message>
    <message>
        <source>; набрав %1, снова бросать</source>
        <translation>; przy %1 znów rzucać</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Trwa obliczanie strategii…</translation>
    </message>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>Reguła: dopóki obaj mają mniej niż %n punkt, oddawaj kostkę, gdy tura da %2 + (punkty przeciwnika − własne) / %3; potem rzucaj do wygranej. Przeciw doskonałej grze wygrywa %4% partii, „oddawać przy %5” — %6%.</numerusform>
            <numerusform>Reguła: dopóki obaj mają mniej niż %n punkty, oddawaj kostkę, gdy tura da %2 + (punkty przeciwnika − własne) / %3; potem rzucaj do wygranej. Przeciw doskonałej grze wygrywa %4% partii, „oddawać przy %5” — %6%.</numerusform>
            <numerusform>Reguła: dopóki obaj mają mniej niż %n punktów, oddawaj kostkę, gdy tura da %2 + (punkty przeciwnika − własne) / %3; potem rzucaj do wygranej. Przeciw doskonałej grze wygrywa %4% partii, „oddawać przy %5” — %6%.</numerusform>
        </translation>
    </message>
</context>
</TS>
