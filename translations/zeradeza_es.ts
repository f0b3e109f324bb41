<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>Acerca de los autores</translation>
    </message>
    <message>
        <source>Пляжный мяч</source>
        <translation>Pelota de playa</translation>
    </message>
    <message>
        <source>Игра в кости для двоих</source>
        <translation>Un juego de dados para dos</translation>
    </message>
    <message>
        <source>Zeradeza</source>
        <translation>Zeradeza</translation>
    </message>
    <message>
        <source>Авторы: команда Zeradeza</source>
        <translation>Autores: el equipo Zeradeza</translation>
    </message>
    <message>
        <source>Написано на Linux, 2026 год</source>
        <translation>Escrito en Linux, 2026</translation>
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
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Игра в кости для двоих за одним компьютером.</source>
        <translation>Un juego de dados para dos jugadores en un mismo ordenador.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>Ayuda: %1 --help</translation>
    </message>
    <message>
        <source>Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.</source>
        <translation>Las opciones de Qt, como -platform, -style, -geometry y -display, también funcionan.</translation>
    </message>
    <message>
        <source>бросить кубик</source>
        <translation>tirar el dado</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>plantarse</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>nuevo juego</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>совет</source>
        <translation>consejo</translation>
    </message>
    <message>
        <source>Партнер — компьютер: за Партнера ходит компьютер</source>
        <translation>jugar contra el ordenador (sí/no)</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>reglas del juego</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures
текущей папки, а если её там нет — из первой из этих папок, где она есть:</source>
        <translation>Las imágenes del dado, Pictures/0.jpg … Pictures/6.jpg, se leen de la carpeta Pictures
de la carpeta actual o, si allí no está, de la primera de estas carpetas que la tenga:</translation>
    </message>
    <message>
        <source>разбор партии</source>
        <translation>análisis del juego</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>estadísticas</translation>
    </message>
    <message>
        <source>тренировка</source>
        <translation>entrenamiento</translation>
    </message>
    <message>
        <source>стратегия</source>
        <translation>estrategia</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>opciones</translation>
    </message>
</context>
<context>
    <name>TComputerLabel</name>
    <message>
        <source>Компьютер</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <translation>Ordenador: %1</translation>
    </message>
</context>
<context>
    <name>TGameEnd</name>
    <message>
        <source>Игрок сдался. Новая Игра!</source>
        <translation>El jugador se rinde. ¡Nuevo juego!</translation>
    </message>
    <message>
        <source>Партнер сдался. Новая Игра!</source>
        <translation>El rival se rinde. ¡Nuevo juego!</translation>
    </message>
    <message>
        <source>Победил Игрок, %L1 : %L2. Новая Игра!</source>
        <translation>Gana el jugador, %L1 : %L2. ¡Nuevo juego!</translation>
    </message>
    <message>
        <source>Победил Партнер, %L1 : %L2. Новая Игра!</source>
        <translation>Gana el rival, %L1 : %L2. ¡Nuevo juego!</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Файл истории игр «%1» занят другой программой.</source>
        <translation>Otro programa está usando el archivo del historial «%1».</translation>
    </message>
    <message>
        <source>На диске не хватает места для истории игр «%1».</source>
        <translation>No hay espacio suficiente en el disco para el historial «%1».</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» нельзя изменить.</source>
        <translation>El archivo del historial «%1» no se puede modificar.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не открывается.</source>
        <translation>El archivo del historial «%1» no se puede abrir.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть или записать.</source>
        <translation>No se ha podido leer o escribir el archivo del historial «%1».</translation>
    </message>
    <message>
        <source>Ошибка в файле истории игр «%1»: %2</source>
        <translation>Error en el archivo del historial «%1»: %2</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.</source>
        <translation>El archivo del historial «%1» solo se puede leer: los juegos nuevos no se guardan en él.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не сохраняются.</source>
        <translation>El archivo del historial «%1» lo escribió una versión más reciente del juego: los juegos de esta sesión no se guardan en él.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится не файл.</source>
        <translation>Donde debería estar el archivo del historial «%1» hay algo que no es un archivo.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится папка.</source>
        <translation>Donde debería estar el archivo del historial «%1» hay una carpeta.</translation>
    </message>
    <message>
        <source>Нет драйвера SQLite для Qt: история игр не ведётся.</source>
        <translation>Qt no tiene controlador de SQLite: no se guarda el historial.</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1» для истории игр.</source>
        <translation>No se ha podido crear la carpeta «%1» para el historial.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.</source>
        <translation>El archivo del historial «%1» está dañado y no se ha podido apartar (%2); se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.</source>
        <translation>El archivo del historial estaba dañado. Se ha guardado como «%1» y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» снова оказался повреждён.</source>
        <translation>El archivo del historial «%1» vuelve a estar dañado.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть.</source>
        <translation>No se ha podido leer el archivo del historial «%1».</translation>
    </message>
    <message>
        <source>Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, каким он был, сохранён как «%2».</source>
        <translation>Juegos ilegibles del archivo del historial de una versión anterior, no trasladados: %1. El archivo tal como estaba se ha guardado como «%2».</translation>
    </message>
</context>
<context>
    <name>TKeepWarning</name>
    <message>
        <source>Партия не сохранена в истории игр. %1 Игра продолжается.</source>
        <translation>El juego no se guardó en el historial. %1 La partida continúa.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>%Ln juego de esta sesión no se guardó en el historial.</numerusform>
            <numerusform>%Ln juegos de esta sesión no se guardaron en el historial.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message>
        <source>График потерь</source>
        <translation>Gráfico de pérdidas</translation>
    </message>
    <message>
        <source>Нет разобранных партий против компьютера.</source>
        <translation>No hay juegos analizados contra el ordenador.</translation>
    </message>
    <message>
        <source>раньше</source>
        <translation>antes</translation>
    </message>
    <message>
        <source>позже</source>
        <translation>después</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>Juegos: %1. Pérdida en el último: %2&#xa0;%; media de %n juego: %4&#xa0;%.</numerusform>
            <numerusform>Juegos: %1. Pérdida en el último: %2&#xa0;%; media de los últimos %n juegos: %4&#xa0;%.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>Pérdida del jugador por juego contra el ordenador; la línea es la media de %n juego</numerusform>
            <numerusform>Pérdida del jugador por juego contra el ordenador; la línea es la media de %n juegos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Игрок</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Суммарные очки:</source>
        <translation>Puntos totales:</translation>
    </message>
    <message>
        <source>Текущие очки:</source>
        <translation>Puntos del turno:</translation>
    </message>
    <message>
        <source>Число побед:</source>
        <translation>Victorias:</translation>
    </message>
    <message>
        <source>Игрок: Текущие очки</source>
        <translation>Jugador: puntos del turno</translation>
    </message>
    <message>
        <source>Игрок: Суммарные очки</source>
        <translation>Jugador: puntos totales</translation>
    </message>
    <message>
        <source>Игрок: Число побед</source>
        <translation>Jugador: victorias</translation>
    </message>
    <message>
        <source>Передать ход</source>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>Партнер: Текущие очки</source>
        <translation>Rival: puntos del turno</translation>
    </message>
    <message>
        <source>Партнер: Суммарные очки</source>
        <translation>Rival: puntos totales</translation>
    </message>
    <message>
        <source>Партнер: Число побед</source>
        <translation>Rival: victorias</translation>
    </message>
    <message>
        <source>Кубик</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nuevo juego</translation>
    </message>
    <message>
        <source>Табло</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Счет:  0 : 0</source>
        <translation>Tanteo:  0 : 0</translation>
    </message>
    <message>
        <source>Бросает: Партнер</source>
        <translation>Tira: rival</translation>
    </message>
    <message>
        <source>Игра: </source>
        <translation>Juego:</translation>
    </message>
    <message>
        <source>Партия до 100</source>
        <translation>Se juega a 100</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>¡Me rindo!</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Ход</source>
        <translation>&amp;Turno</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Новая Игра</source>
        <translation>Nuevo juego</translation>
    </message>
    <message>
        <source>Бросить кубик</source>
        <translation>Tirar el dado</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Jugar contra el ordenador</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Acerca de Zeradeza...</translation>
    </message>
    <message>
        <source>Не могу создать объект под изображение кубика!</source>
        <translation>¡No se puede crear el objeto para la imagen del dado!</translation>
    </message>
    <message>
        <source>Новая Игра!</source>
        <translation>¡Nuevo juego!</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл &quot; 0.jpg! &quot; </source>
        <translation>No se encuentra la imagen del dado - archivo &quot; 0.jpg! &quot; </translation>
    </message>
    <message>
        <source>Бросает Игрок</source>
        <translation>Tira el jugador</translation>
    </message>
    <message>
        <source>Бросает Партнер</source>
        <translation>Tira el rival</translation>
    </message>
    <message>
        <source>Счет  %1 : %2</source>
        <translation>Tanteo  %1 : %2</translation>
    </message>
    <message>
        <source>Партия до %1</source>
        <translation>Se juega a %1</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл %1</source>
        <translation>No se encuentra la imagen del dado - archivo %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Кубик: %1</source>
        <translation>Dado: %1</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Análisis del juego</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Aficionado</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: бросать.</source>
        <translation>Probabilidad de ganar del rival: %L1&#xa0;%. Consejo: tirar.</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: передать ход.</source>
        <translation>Probabilidad de ganar del rival: %L1&#xa0;%. Consejo: plantarse.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: бросать.</source>
        <translation>Probabilidad de ganar del jugador: %L1&#xa0;%. Consejo: tirar.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: передать ход.</source>
        <translation>Probabilidad de ganar del jugador: %L1&#xa0;%. Consejo: plantarse.</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <source>Параметры…</source>
        <translation>Opciones…</translation>
    </message>
    <message>
        <source>Сдаться и отдать партию?</source>
        <translation>¿Rendirse y dar la partida por perdida?</translation>
    </message>
    <message>
        <source>Номер игры</source>
        <translation>Número de juego</translation>
    </message>
    <message>
        <source>Счет побед</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>A quién le toca</translation>
    </message>
    <message>
        <source>Очки для победы</source>
        <translation>Puntos para ganar</translation>
    </message>
</context>
<context>
    <name>TParametersDialog</name>
    <message>
        <source>Параметры</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Масштаб:</source>
        <translation>&amp;Escala:</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>С&amp;корость компьютера:</source>
        <translation>&amp;Velocidad del ordenador:</translation>
    </message>
    <message>
        <source>Скорость компьютера</source>
        <translation>Velocidad del ordenador</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Обычно</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Спрашивать перед «Сдаюсь!»</source>
        <translation>Preguntar antes de «¡Me rindo!»</translation>
    </message>
    <message>
        <source>Называть победителя</source>
        <translation>Anunciar al ganador</translation>
    </message>
    <message>
        <source>Показывать каждый бросок</source>
        <translation>Mostrar cada tirada</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Jugar contra el ordenador</translation>
    </message>
    <message>
        <source>&amp;Сила компьютера:</source>
        <translation>&amp;Nivel del ordenador:</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Aficionado</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Окно в %1 не помещается на экране: будет %2.</source>
        <translation>Al %1 la ventana no cabe en la pantalla: se usará el %2.</translation>
    </message>
    <message>
        <source>Примечание к масштабу</source>
        <translation>Nota sobre la escala</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>Тренировка</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Откуда позиция</source>
        <translation>Origen de la posición</translation>
    </message>
    <message>
        <source>Бросить</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Позиции готовятся…</source>
        <translation>Preparando posiciones…</translation>
    </message>
    <message>
        <source>Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % и больше.</source>
        <translation>Aún no hay errores propios para practicar: estas son posiciones donde la elección equivocada cuesta un 2&#xa0;% o más.</translation>
    </message>
    <message>
        <source>%1 : %2, за ход %3</source>
        <translation>%1 : %2, %3 en el turno</translation>
    </message>
    <message>
        <source>случайная позиция</source>
        <translation>posición al azar</translation>
    </message>
    <message>
        <source>из партии %1</source>
        <translation>del juego del %1</translation>
    </message>
    <message>
        <source>Верно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Correcto. Tirar — %1&#xa0;%, plantarse — %2&#xa0;%.</translation>
    </message>
    <message>
        <source>Неверно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Incorrecto. Tirar — %1&#xa0;%, plantarse — %2&#xa0;%.</translation>
    </message>
    <message>
        <source>Осталось: %1. Верно: %2 из %3.</source>
        <translation>Quedan: %1. Correctas: %2 de %3.</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Разбор партии</source>
        <translation>Análisis del juego</translation>
    </message>
    <message>
        <source>&amp;Партия:</source>
        <translation>&amp;Juego:</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу после каждого хода; фон показывает, у кого кубик</source>
        <translation>Probabilidad de ganar del jugador tras cada jugada; el fondo indica quién tenía el dado</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>Decisiones</translation>
    </message>
    <message>
        <source>№</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Quién</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Tanteo</translation>
    </message>
    <message>
        <source>За ход</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>Лучше</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Потеряно</source>
        <translation>Pérdida</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Партия %1 (идёт)</source>
        <translation>Juego %1 (en curso)</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>Juego %1</translation>
    </message>
    <message>
        <source>бросить</source>
        <translation>tirar</translation>
    </message>
    <message>
        <source>передать</source>
        <translation>plantarse</translation>
    </message>
    <message>
        <source>сдаться</source>
        <translation>rendirse</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>неточность</source>
        <translation>imprecisión</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1: %2, %3, потеряно %4 %, удача %5 %</source>
        <translation>%1: %2, %3, pérdida %4&#xa0;%, suerte %5&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>%n decisión</numerusform>
            <numerusform>%n decisiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>%n acertada</numerusform>
            <numerusform>%n acertadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Шанс Игрока: %1 %</source>
        <translation>Probabilidad de ganar del jugador: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>Inicio del juego</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3, %4, потеряно %5</source>
        <translation>Jugada %1: %2, %3, %4, pérdida %5</translation>
    </message>
    <message>
        <source>Эту партию не показать: ее запись повреждена.</source>
        <translation>Este juego no se puede mostrar: su registro está dañado.</translation>
    </message>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>Este juego se jugó a %n punto: no se puede analizar.</numerusform>
            <numerusform>Este juego se jugó a %n puntos: no se puede analizar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Итог Игрока</source>
        <translation>Resumen del Jugador</translation>
    </message>
    <message>
        <source>Итог Партнера</source>
        <translation>Resumen del Rival</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Правила игры</source>
        <translation>Reglas del juego</translation>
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
        <translation>&lt;p&gt;El jugador y el rival tiran por turnos un solo dado.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Una tirada de 2 a 6 se suma a los puntos del turno.&lt;/li&gt;
&lt;li&gt;Un 1 borra los puntos del turno, y el dado pasa al otro lado.&lt;/li&gt;
&lt;li&gt;«Plantarse» suma los puntos del turno a los puntos totales y pasa el dado al otro lado.&lt;/li&gt;
&lt;li&gt;Gana quien llegue primero a 120 puntos, sumando los totales y los del turno, y enseguida empieza un nuevo juego; el dado decide quién tira primero.&lt;/li&gt;
&lt;li&gt;«¡Me rindo!» da la victoria al otro lado; contra el ordenador, siempre se rinde la persona.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Teclas: Intro – tirar el dado, Esc – plantarse, Ctrl+N – nuevo juego, Ctrl+H – consejo, Ctrl+M – jugar contra el ordenador, Ctrl+R – análisis del juego, Ctrl+T – estadísticas, Ctrl+P – entrenamiento, Ctrl+G – estrategia, Ctrl+, – opciones, F1 – reglas, Ctrl+Q – salir.&lt;/p&gt;
&lt;p&gt;«Consejo» indica al lado que tira su probabilidad de ganar y la mejor jugada. Con «Jugar contra el ordenador» activado, el ordenador hace de rival con el nivel elegido en «Nivel del ordenador»: el Principiante se planta en cuanto su turno suma 10 puntos, el Aficionado a los 20, y solo el Experto juega de forma perfecta.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Borrar historial…</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Побед Игрока</source>
        <translation>Victorias del jugador</translation>
    </message>
    <message>
        <source>Побед Партнера</source>
        <translation>Victorias del rival</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Abandonados</translation>
    </message>
    <message>
        <source>Доля побед Игрока</source>
        <translation>% de victorias</translation>
    </message>
    <message>
        <source>Лучшая серия Игрока</source>
        <translation>Mejor racha</translation>
    </message>
    <message>
        <source>Потеряно за партию</source>
        <translation>Pérdida por juego</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Tanteo</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Компьютер — Новичок</source>
        <translation>Ordenador – Principiante</translation>
    </message>
    <message>
        <source>Компьютер — Любитель</source>
        <translation>Ordenador – Aficionado</translation>
    </message>
    <message>
        <source>Компьютер — Мастер</source>
        <translation>Ordenador – Experto</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>abandonado</translation>
    </message>
    <message>
        <source>победа Игрока</source>
        <translation>gana el jugador</translation>
    </message>
    <message>
        <source>победа Партнера</source>
        <translation>gana el rival</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <translation>%1&#xa0;% (%2–%3&#xa0;%)</translation>
    </message>
    <message>
        <source>История игр недоступна: %1</source>
        <translation>El historial no está disponible: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Забыть все сыгранные партии? Вернуть их будет нельзя.</source>
        <translation>¿Olvidar todos los juegos? No se podrá deshacer.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>сдался Партнер</source>
        <translation>se rindió el rival</translation>
    </message>
    <message>
        <source>сдался Игрок</source>
        <translation>se rindió el jugador</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>%Ln juego es ilegible (el archivo contiene valores imposibles): no se muestra ni se cuenta.</numerusform>
            <numerusform>%Ln juegos son ilegibles (el archivo contiene valores imposibles): no se muestran ni se cuentan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Состояние истории игр</source>
        <translation>Estado del historial</translation>
    </message>
    <message>
        <source>Партии, которые не читаются</source>
        <translation>Juegos ilegibles</translation>
    </message>
</context>
<context>
    <name>TStrategyMapView</name>
    <message>
        <source>Передавать, набрав:</source>
        <translation>Plantarse con:</translation>
    </message>
    <message>
        <source>до победы</source>
        <translation>hasta ganar</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Calculando la estrategia…</translation>
    </message>
    <message>
        <source>Свои очки</source>
        <translation>Puntos propios</translation>
    </message>
    <message>
        <source>Очки соперника</source>
        <translation>Puntos del rival</translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message>
        <source>Стратегия</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <source>Карта стратегии</source>
        <translation>Mapa de la estrategia</translation>
    </message>
    <message>
        <source>По горизонтали свои очки, по вертикали очки соперника; цвет клетки — сколько набрать за ход, чтобы передать ход</source>
        <translation>En horizontal, tus puntos totales; en vertical, los del rival; el color de una casilla indica con cuántos puntos del turno plantarse</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>&amp;Границы правила на карте</source>
        <translation>&amp;Límites de la regla en el mapa</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %</source>
        <translation>Propios %1, rival %2: tirar hasta ganar; probabilidad de ganar al empezar el turno %3&#xa0;%</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %</source>
        <translation>Propios %1, rival %2: plantarse con %3; probabilidad de ganar al empezar el turno %4&#xa0;%</translation>
    </message>
    <message>
        <source>; у самой цели снова бросать</source>
        <translation>; cerca de la meta, volver a tirar</translation>
    </message>
    <message>
        <source>; набрав %1, снова бросать</source>
        <translation>; con %1, volver a tirar</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Calculando la estrategia…</translation>
    </message>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>Regla: mientras ambos tengan menos de %n punto, plántate cuando el turno sume %2 + (puntos del rival − propios) / %3; después tira hasta ganar. Contra el juego perfecto gana el %4&#xa0;% de los juegos; «plantarse con %5», el %6&#xa0;%.</numerusform>
            <numerusform>Regla: mientras ambos tengan menos de %n puntos, plántate cuando el turno sume %2 + (puntos del rival − propios) / %3; después tira hasta ganar. Contra el juego perfecto gana el %4&#xa0;% de los juegos; «plantarse con %5», el %6&#xa0;%.</numerusform>
        </translation>
    </message>
</context>
</TS>
