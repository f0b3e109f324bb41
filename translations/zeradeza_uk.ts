<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>Про авторів</translation>
    </message>
    <message>
        <source>Пляжный мяч</source>
        <translation>Пляжний м’яч</translation>
    </message>
    <message>
        <source>Игра в кости для двоих</source>
        <translation>Гра в кості для двох</translation>
    </message>
    <message>
        <source>Zeradeza</source>
        <translation>Zeradeza</translation>
    </message>
    <message>
        <source>Авторы: команда Zeradeza</source>
        <translation>Автори: команда Zeradeza</translation>
    </message>
    <message>
        <source>Написано на Linux, 2026 год</source>
        <translation>Написано в Linux, 2026 рік</translation>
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
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>Игра в кости для двоих за одним компьютером.</source>
        <translation>Гра в кості для двох за одним комп’ютером.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Зайвий аргумент «%1».</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>Довідка: %1 --help</translation>
    </message>
    <message>
        <source>Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.</source>
        <translation>Параметри Qt, як-от -platform, -style, -geometry і -display, теж діють.</translation>
    </message>
    <message>
        <source>бросить кубик</source>
        <translation>кинути кубик</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>передати хід</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>нова гра</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>вихід</translation>
    </message>
    <message>
        <source>совет</source>
        <translation>підказка</translation>
    </message>
    <message>
        <source>Партнер — компьютер: за Партнера ходит компьютер</source>
        <translation>Партнер — комп’ютер: за Партнера грає комп’ютер</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>правила гри</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Клавіші:</translation>
    </message>
    <message>
        <source>Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures
текущей папки, а если её там нет — из первой из этих папок, где она есть:</source>
        <translation>Зображення кубика, Pictures/0.jpg … Pictures/6.jpg, беруться з теки Pictures
поточної теки, а якщо її там немає — з першої з цих тек, де вона є:</translation>
    </message>
    <message>
        <source>разбор партии</source>
        <translation>розбір партії</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>статистика</translation>
    </message>
    <message>
        <source>тренировка</source>
        <translation>тренування</translation>
    </message>
    <message>
        <source>стратегия</source>
        <translation>стратегія</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>параметри</translation>
    </message>
</context>
<context>
    <name>TComputerLabel</name>
    <message>
        <source>Компьютер</source>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <translation>Комп’ютер: %1</translation>
    </message>
</context>
<context>
    <name>TGameEnd</name>
    <message>
        <source>Игрок сдался. Новая Игра!</source>
        <translation>Гравець здався. Нова гра!</translation>
    </message>
    <message>
        <source>Партнер сдался. Новая Игра!</source>
        <translation>Партнер здався. Нова гра!</translation>
    </message>
    <message>
        <source>Победил Игрок, %L1 : %L2. Новая Игра!</source>
        <translation>Переміг Гравець, %L1 : %L2. Нова гра!</translation>
    </message>
    <message>
        <source>Победил Партнер, %L1 : %L2. Новая Игра!</source>
        <translation>Переміг Партнер, %L1 : %L2. Нова гра!</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Файл истории игр «%1» занят другой программой.</source>
        <translation>Файл історії ігор «%1» зайнятий іншою програмою.</translation>
    </message>
    <message>
        <source>На диске не хватает места для истории игр «%1».</source>
        <translation>На диску не вистачає місця для історії ігор «%1».</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» нельзя изменить.</source>
        <translation>Файл історії ігор «%1» не можна змінити.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не открывается.</source>
        <translation>Файл історії ігор «%1» не відкривається.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть или записать.</source>
        <translation>Файл історії ігор «%1» не вдалося прочитати або записати.</translation>
    </message>
    <message>
        <source>Ошибка в файле истории игр «%1»: %2</source>
        <translation>Помилка у файлі історії ігор «%1»: %2</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.</source>
        <translation>Файл історії ігор «%1» можна лише читати: нові партії в ньому не зберігаються.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не сохраняются.</source>
        <translation>Файл історії ігор «%1» записано новішою версією гри: партії цього запуску в ньому не зберігаються.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится не файл.</source>
        <translation>На місці файлу історії ігор «%1» є щось, що не є файлом.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится папка.</source>
        <translation>На місці файлу історії ігор «%1» є тека.</translation>
    </message>
    <message>
        <source>Нет драйвера SQLite для Qt: история игр не ведётся.</source>
        <translation>Немає драйвера SQLite для Qt: історія ігор не ведеться.</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1» для истории игр.</source>
        <translation>Не вдалося створити теку «%1» для історії ігор.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.</source>
        <translation>Файл історії ігор «%1» пошкоджено, і відкласти його не вдалося (%2); його залишено як був.</translation>
    </message>
    <message>
        <source>Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.</source>
        <translation>Файл історії ігор виявився пошкодженим. Його збережено як «%1», а історію розпочато наново.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» снова оказался повреждён.</source>
        <translation>Файл історії ігор «%1» знову виявився пошкодженим.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть.</source>
        <translation>Файл історії ігор «%1» не вдалося прочитати.</translation>
    </message>
    <message>
        <source>Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, каким он был, сохранён как «%2».</source>
        <translation>Партій із файлу історії попередньої версії, які не читаються, не перенесено: %1. Файл у попередньому вигляді збережено як «%2».</translation>
    </message>
</context>
<context>
    <name>TKeepWarning</name>
    <message>
        <source>Партия не сохранена в истории игр. %1 Игра продолжается.</source>
        <translation>Партію не збережено в історії ігор. %1 Гра триває.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>%Ln партію цього запуску не збережено в історії ігор.</numerusform>
            <numerusform>%Ln партії цього запуску не збережено в історії ігор.</numerusform>
            <numerusform>%Ln партій цього запуску не збережено в історії ігор.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message>
        <source>График потерь</source>
        <translation>Графік утрат</translation>
    </message>
    <message>
        <source>Нет разобранных партий против компьютера.</source>
        <translation>Немає розібраних партій проти комп’ютера.</translation>
    </message>
    <message>
        <source>раньше</source>
        <translation>раніше</translation>
    </message>
    <message>
        <source>позже</source>
        <translation>пізніше</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>Партій: %1. Втрачено в останній: %2&#xa0;%, у середньому за %n останню партію: %4&#xa0;%.</numerusform>
            <numerusform>Партій: %1. Втрачено в останній: %2&#xa0;%, у середньому за %n останні партії: %4&#xa0;%.</numerusform>
            <numerusform>Партій: %1. Втрачено в останній: %2&#xa0;%, у середньому за %n останніх партій: %4&#xa0;%.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>Втрачено Гравцем за партію проти комп’ютера; лінія — середнє за %n партію</numerusform>
            <numerusform>Втрачено Гравцем за партію проти комп’ютера; лінія — середнє за %n партії</numerusform>
            <numerusform>Втрачено Гравцем за партію проти комп’ютера; лінія — середнє за %n партій</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Игрок</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Суммарные очки:</source>
        <translation>Загальні очки:</translation>
    </message>
    <message>
        <source>Текущие очки:</source>
        <translation>Поточні очки:</translation>
    </message>
    <message>
        <source>Число побед:</source>
        <translation>Перемоги:</translation>
    </message>
    <message>
        <source>Игрок: Текущие очки</source>
        <translation>Гравець: поточні очки</translation>
    </message>
    <message>
        <source>Игрок: Суммарные очки</source>
        <translation>Гравець: загальні очки</translation>
    </message>
    <message>
        <source>Игрок: Число побед</source>
        <translation>Гравець: перемоги</translation>
    </message>
    <message>
        <source>Передать ход</source>
        <translation>Передати хід</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Кидок</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Партнер</translation>
    </message>
    <message>
        <source>Партнер: Текущие очки</source>
        <translation>Партнер: поточні очки</translation>
    </message>
    <message>
        <source>Партнер: Суммарные очки</source>
        <translation>Партнер: загальні очки</translation>
    </message>
    <message>
        <source>Партнер: Число побед</source>
        <translation>Партнер: перемоги</translation>
    </message>
    <message>
        <source>Кубик</source>
        <translation>Кубик</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Табло</source>
        <translation>Табло</translation>
    </message>
    <message>
        <source>Счет:  0 : 0</source>
        <translation>Рахунок: 0:0</translation>
    </message>
    <message>
        <source>Бросает: Партнер</source>
        <translation>Кидає: Партнер</translation>
    </message>
    <message>
        <source>Игра: </source>
        <translation>Гра: </translation>
    </message>
    <message>
        <source>Партия до 100</source>
        <translation>Партія до 100</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>Здаюся!</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Ход</source>
        <translation>&amp;Хід</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Новая Игра</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Бросить кубик</source>
        <translation>Кинути кубик</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Партнер — комп’ютер</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Не могу создать объект под изображение кубика!</source>
        <translation>Не можу створити об’єкт для зображення кубика!</translation>
    </message>
    <message>
        <source>Новая Игра!</source>
        <translation>Нова гра!</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл &quot; 0.jpg! &quot; </source>
        <translation>Не можу знайти зображення кубика - файл &quot; 0.jpg! &quot; </translation>
    </message>
    <message>
        <source>Бросает Игрок</source>
        <translation>Кидає Гравець</translation>
    </message>
    <message>
        <source>Бросает Партнер</source>
        <translation>Кидає Партнер</translation>
    </message>
    <message>
        <source>Счет  %1 : %2</source>
        <translation>Рахунок %1:%2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>Партия до %1</source>
        <translation>Партія до %1</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл %1</source>
        <translation>Не можу знайти зображення кубика - файл %1</translation>
    </message>
    <message>
        <source>Кубик: %1</source>
        <translation>Кубик: %1</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Розбір партії</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Сила комп’ютера</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Новачок</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Аматор</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Майстер</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: бросать.</source>
        <translation>Шанс Партнера на перемогу: %L1&#xa0;%. Підказка: кидати.</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: передать ход.</source>
        <translation>Шанс Партнера на перемогу: %L1&#xa0;%. Підказка: передати хід.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: бросать.</source>
        <translation>Шанс Гравця на перемогу: %L1&#xa0;%. Підказка: кидати.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: передать ход.</source>
        <translation>Шанс Гравця на перемогу: %L1&#xa0;%. Підказка: передати хід.</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Тренування</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>Стратегія</translation>
    </message>
    <message>
        <source>Параметры…</source>
        <translation>Параметри…</translation>
    </message>
    <message>
        <source>Сдаться и отдать партию?</source>
        <translation>Здатися й віддати партію?</translation>
    </message>
    <message>
        <source>Номер игры</source>
        <translation>Номер гри</translation>
    </message>
    <message>
        <source>Счет побед</source>
        <translation>Рахунок перемог</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>Чий хід</translation>
    </message>
    <message>
        <source>Очки для победы</source>
        <translation>Очки для перемоги</translation>
    </message>
</context>
<context>
    <name>TParametersDialog</name>
    <message>
        <source>Параметры</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>&amp;Масштаб:</source>
        <translation>&amp;Масштаб:</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>С&amp;корость компьютера:</source>
        <translation>Шв&amp;идкість комп’ютера:</translation>
    </message>
    <message>
        <source>Скорость компьютера</source>
        <translation>Швидкість комп’ютера</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Повільно</translation>
    </message>
    <message>
        <source>Обычно</source>
        <translation>Звичайно</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Швидко</translation>
    </message>
    <message>
        <source>Спрашивать перед «Сдаюсь!»</source>
        <translation>Питати перед «Здаюся!»</translation>
    </message>
    <message>
        <source>Называть победителя</source>
        <translation>Називати переможця</translation>
    </message>
    <message>
        <source>Показывать каждый бросок</source>
        <translation>Показувати кожен кидок</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Партнер — комп’ютер</translation>
    </message>
    <message>
        <source>&amp;Сила компьютера:</source>
        <translation>&amp;Сила комп’ютера:</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Сила комп’ютера</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Новачок</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Аматор</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Майстер</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Окно в %1 не помещается на экране: будет %2.</source>
        <translation>У масштабі %1 вікно не вміщається на екрані: буде %2.</translation>
    </message>
    <message>
        <source>Примечание к масштабу</source>
        <translation>Примітка щодо масштабу</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>Тренировка</source>
        <translation>Тренування</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Позиція</translation>
    </message>
    <message>
        <source>Откуда позиция</source>
        <translation>Звідки позиція</translation>
    </message>
    <message>
        <source>Бросить</source>
        <translation>Кинути</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>Передати</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Позиции готовятся…</source>
        <translation>Позиції готуються…</translation>
    </message>
    <message>
        <source>Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % и больше.</source>
        <translation>Власних помилок для тренування поки немає: ось позиції, де хибний вибір коштує 2&#xa0;% і більше.</translation>
    </message>
    <message>
        <source>%1 : %2, за ход %3</source>
        <translation>%1 : %2, за хід %3</translation>
    </message>
    <message>
        <source>случайная позиция</source>
        <translation>випадкова позиція</translation>
    </message>
    <message>
        <source>из партии %1</source>
        <translation>з партії %1</translation>
    </message>
    <message>
        <source>Верно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Правильно. Кинути — %1&#xa0;%, передати — %2&#xa0;%.</translation>
    </message>
    <message>
        <source>Неверно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Неправильно. Кинути — %1&#xa0;%, передати — %2&#xa0;%.</translation>
    </message>
    <message>
        <source>Осталось: %1. Верно: %2 из %3.</source>
        <translation>Залишилося: %1. Правильно: %2 з %3.</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Примітка</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Разбор партии</source>
        <translation>Розбір партії</translation>
    </message>
    <message>
        <source>&amp;Партия:</source>
        <translation>&amp;Партія:</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Партія</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу после каждого хода; фон показывает, у кого кубик</source>
        <translation>Шанс Гравця на перемогу після кожного ходу; тло показує, у кого кубик</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>Рішення</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Хто</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>За ход</source>
        <translation>За хід</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Хід</translation>
    </message>
    <message>
        <source>Лучше</source>
        <translation>Краще</translation>
    </message>
    <message>
        <source>Потеряно</source>
        <translation>Втрачено</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Партия %1 (идёт)</source>
        <translation>Партія %1 (триває)</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>Партія %1</translation>
    </message>
    <message>
        <source>бросить</source>
        <translation>кинути</translation>
    </message>
    <message>
        <source>передать</source>
        <translation>передати</translation>
    </message>
    <message>
        <source>сдаться</source>
        <translation>здатися</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>неточность</source>
        <translation>неточність</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Партнер</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1: %2, %3, потеряно %4 %, удача %5 %</source>
        <translation>%1: %2, %3, втрачено %4&#xa0;%, удача %5&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>%n рішення</numerusform>
            <numerusform>%n рішення</numerusform>
            <numerusform>%n рішень</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>%n найкраще</numerusform>
            <numerusform>%n найкращі</numerusform>
            <numerusform>%n найкращих</numerusform>
        </translation>
    </message>
    <message>
        <source>Шанс Игрока: %1 %</source>
        <translation>Шанс Гравця: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>Початок партії</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3, %4, потеряно %5</source>
        <translation>Хід %1: %2, %3, %4, втрачено %5</translation>
    </message>
    <message>
        <source>Эту партию не показать: ее запись повреждена.</source>
        <translation>Цю партію не показати: її запис пошкоджено.</translation>
    </message>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>Ця партія йшла до %n очка: її не розібрати.</numerusform>
            <numerusform>Ця партія йшла до %n очок: її не розібрати.</numerusform>
            <numerusform>Ця партія йшла до %n очок: її не розібрати.</numerusform>
        </translation>
    </message>
    <message>
        <source>Итог Игрока</source>
        <translation>Підсумок Гравця</translation>
    </message>
    <message>
        <source>Итог Партнера</source>
        <translation>Підсумок Партнера</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Правила игры</source>
        <translation>Правила гри</translation>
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
        <translation>&lt;p&gt;Гравець і Партнер по черзі кидають один кубик.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Кидок від 2 до 6 додає очки до поточних очок ходу.&lt;/li&gt;
&lt;li&gt;Одиниця спалює поточні очки, і кубик переходить до іншої сторони.&lt;/li&gt;
&lt;li&gt;«Передати хід» додає поточні очки до загальних і віддає кубик іншій стороні.&lt;/li&gt;
&lt;li&gt;Хто першим набере 120 очок, загальних разом із поточними, той перемагає, і відразу починається нова гра; хто кидає першим, вирішує кубик.&lt;/li&gt;
&lt;li&gt;«Здаюся!» віддає перемогу іншій стороні; проти комп’ютера завжди здається людина.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Клавіші: Enter — кинути кубик, Esc — передати хід, Ctrl+N — нова гра, Ctrl+H — підказка, Ctrl+M — партнер-комп’ютер, Ctrl+R — розбір партії, Ctrl+T — статистика, Ctrl+P — тренування, Ctrl+G — стратегія, Ctrl+, — параметри, F1 — правила, Ctrl+Q — вихід.&lt;/p&gt;
&lt;p&gt;«Підказка» називає шанс на перемогу сторони, яка кидає, і найкращий хід. Якщо ввімкнути «Партнер — комп’ютер», за Партнера грає комп’ютер із силою, обраною в меню «Сила комп’ютера»: Новачок передає хід, набравши за хід 10 очок, Аматор — 20, і лише Майстер грає бездоганно.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Партії</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Очистити історію…</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Партій</translation>
    </message>
    <message>
        <source>Побед Игрока</source>
        <translation>Перемог Гравця</translation>
    </message>
    <message>
        <source>Побед Партнера</source>
        <translation>Перемог Партнера</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Покинуто</translation>
    </message>
    <message>
        <source>Доля побед Игрока</source>
        <translation>Частка перемог Гравця</translation>
    </message>
    <message>
        <source>Лучшая серия Игрока</source>
        <translation>Найкраща серія Гравця</translation>
    </message>
    <message>
        <source>Потеряно за партию</source>
        <translation>Втрачено за партію</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>Коли</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>Два гравці</translation>
    </message>
    <message>
        <source>Компьютер — Новичок</source>
        <translation>Комп’ютер — Новачок</translation>
    </message>
    <message>
        <source>Компьютер — Любитель</source>
        <translation>Комп’ютер — Аматор</translation>
    </message>
    <message>
        <source>Компьютер — Мастер</source>
        <translation>Комп’ютер — Майстер</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>покинута</translation>
    </message>
    <message>
        <source>победа Игрока</source>
        <translation>перемога Гравця</translation>
    </message>
    <message>
        <source>победа Партнера</source>
        <translation>перемога Партнера</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <translation>%1&#xa0;% (%2–%3&#xa0;%)</translation>
    </message>
    <message>
        <source>История игр недоступна: %1</source>
        <translation>Історія ігор недоступна: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Забыть все сыгранные партии? Вернуть их будет нельзя.</source>
        <translation>Забути всі зіграні партії? Повернути їх буде неможливо.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>сдался Партнер</source>
        <translation>здався Партнер</translation>
    </message>
    <message>
        <source>сдался Игрок</source>
        <translation>здався Гравець</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>%Ln партія не читається (у файлі неможливі значення): її не показано й не враховано.</numerusform>
            <numerusform>%Ln партії не читаються (у файлі неможливі значення): їх не показано й не враховано.</numerusform>
            <numerusform>%Ln партій не читаються (у файлі неможливі значення): їх не показано й не враховано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Состояние истории игр</source>
        <translation>Стан історії ігор</translation>
    </message>
    <message>
        <source>Партии, которые не читаются</source>
        <translation>Партії, які не читаються</translation>
    </message>
</context>
<context>
    <name>TStrategyMapView</name>
    <message>
        <source>Передавать, набрав:</source>
        <translation>Передавати, набравши:</translation>
    </message>
    <message>
        <source>до победы</source>
        <translation>до перемоги</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Стратегія обчислюється…</translation>
    </message>
    <message>
        <source>Свои очки</source>
        <translation>Свої очки</translation>
    </message>
    <message>
        <source>Очки соперника</source>
        <translation>Очки суперника</translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message>
        <source>Стратегия</source>
        <translation>Стратегія</translation>
    </message>
    <message>
        <source>Карта стратегии</source>
        <translation>Мапа стратегії</translation>
    </message>
    <message>
        <source>По горизонтали свои очки, по вертикали очки соперника; цвет клетки — сколько набрать за ход, чтобы передать ход</source>
        <translation>По горизонталі свої загальні очки, по вертикалі очки суперника; колір клітинки — скільки набрати за хід, щоб передати хід</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Позиція</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>&amp;Границы правила на карте</source>
        <translation>&amp;Межі правила на мапі</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %</source>
        <translation>Свої %1, у суперника %2: кидати до перемоги; шанс на перемогу на початку ходу %3&#xa0;%</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %</source>
        <translation>Свої %1, у суперника %2: передавати, набравши %3; шанс на перемогу на початку ходу %4&#xa0;%</translation>
    </message>
    <message>
        <source>; у самой цели снова бросать</source>
        <translation>; біля самої мети знову кидати</translation>
    </message>
    <message>
        <source>; набрав %1, снова бросать</source>
        <translation>; набравши %1, знову кидати</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Стратегія обчислюється…</translation>
    </message>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>Правило: поки в обох менше ніж %n очко, передавайте, набравши за хід %2 + (очки суперника − свої) / %3; потім кидайте до перемоги. Проти ідеальної гри воно виграє %4&#xa0;% партій, «передавати з %5» — %6&#xa0;%.</numerusform>
            <numerusform>Правило: поки в обох менше ніж %n очки, передавайте, набравши за хід %2 + (очки суперника − свої) / %3; потім кидайте до перемоги. Проти ідеальної гри воно виграє %4&#xa0;% партій, «передавати з %5» — %6&#xa0;%.</numerusform>
            <numerusform>Правило: поки в обох менше ніж %n очок, передавайте, набравши за хід %2 + (очки суперника − свої) / %3; потім кидайте до перемоги. Проти ідеальної гри воно виграє %4&#xa0;% партій, «передавати з %5» — %6&#xa0;%.</numerusform>
        </translation>
    </message>
</context>
</TS>
