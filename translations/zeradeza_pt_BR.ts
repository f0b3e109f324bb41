<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>Sobre os autores</translation>
    </message>
    <message>
        <source>Пляжный мяч</source>
        <translation>Bola de praia</translation>
    </message>
    <message>
        <source>Игра в кости для двоих</source>
        <translation>Um jogo de dados para dois</translation>
    </message>
    <message>
        <source>Zeradeza</source>
        <translation>Zeradeza</translation>
    </message>
    <message>
        <source>Авторы: команда Zeradeza</source>
        <translation>Autores: equipe Zeradeza</translation>
    </message>
    <message>
        <source>Написано на Linux, 2026 год</source>
        <translation>Escrito no Linux, 2026</translation>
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
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Игра в кости для двоих за одним компьютером.</source>
        <translation>Um jogo de dados para dois jogadores no mesmo computador.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>Ajuda: %1 --help</translation>
    </message>
    <message>
        <source>Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.</source>
        <translation>As opções do Qt, como -platform, -style, -geometry e -display, também funcionam.</translation>
    </message>
    <message>
        <source>бросить кубик</source>
        <translation>jogar o dado</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>passar a vez</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>novo jogo</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>совет</source>
        <translation>dica</translation>
    </message>
    <message>
        <source>Партнер — компьютер: за Партнера ходит компьютер</source>
        <translation>jogar contra o computador (liga/desliga)</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>regras do jogo</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures
текущей папки, а если её там нет — из первой из этих папок, где она есть:</source>
        <translation>As imagens do dado, Pictures/0.jpg … Pictures/6.jpg, são lidas da pasta Pictures
da pasta atual ou, se ela não estiver lá, da primeira destas pastas que a tiver:</translation>
    </message>
    <message>
        <source>разбор партии</source>
        <translation>análise do jogo</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>estatísticas</translation>
    </message>
    <message>
        <source>тренировка</source>
        <translation>treino</translation>
    </message>
    <message>
        <source>стратегия</source>
        <translation>estratégia</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>configurações</translation>
    </message>
</context>
<context>
    <name>TComputerLabel</name>
    <message>
        <source>Компьютер</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <translation>Computador: %1</translation>
    </message>
</context>
<context>
    <name>TGameEnd</name>
    <message>
        <source>Игрок сдался. Новая Игра!</source>
        <translation>O jogador desistiu. Novo jogo!</translation>
    </message>
    <message>
        <source>Партнер сдался. Новая Игра!</source>
        <translation>O adversário desistiu. Novo jogo!</translation>
    </message>
    <message>
        <source>Победил Игрок, %L1 : %L2. Новая Игра!</source>
        <translation>O jogador venceu, %L1 : %L2. Novo jogo!</translation>
    </message>
    <message>
        <source>Победил Партнер, %L1 : %L2. Новая Игра!</source>
        <translation>O adversário venceu, %L1 : %L2. Novo jogo!</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Файл истории игр «%1» занят другой программой.</source>
        <translation>O arquivo do histórico de jogos “%1” está sendo usado por outro programa.</translation>
    </message>
    <message>
        <source>На диске не хватает места для истории игр «%1».</source>
        <translation>Não há espaço suficiente no disco para o histórico de jogos “%1”.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» нельзя изменить.</source>
        <translation>O arquivo do histórico de jogos “%1” não pode ser alterado.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не открывается.</source>
        <translation>Não foi possível abrir o arquivo do histórico de jogos “%1”.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть или записать.</source>
        <translation>Não foi possível ler ou gravar o arquivo do histórico de jogos “%1”.</translation>
    </message>
    <message>
        <source>Ошибка в файле истории игр «%1»: %2</source>
        <translation>Erro no arquivo do histórico de jogos “%1”: %2</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.</source>
        <translation>O arquivo do histórico de jogos “%1” só pode ser lido: os novos jogos não são salvos nele.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не сохраняются.</source>
        <translation>O arquivo do histórico de jogos “%1” foi gravado por uma versão mais nova do jogo: os jogos desta sessão não são salvos nele.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится не файл.</source>
        <translation>Há algo que não é um arquivo no lugar do arquivo do histórico de jogos “%1”.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится папка.</source>
        <translation>Há uma pasta no lugar do arquivo do histórico de jogos “%1”.</translation>
    </message>
    <message>
        <source>Нет драйвера SQLite для Qt: история игр не ведётся.</source>
        <translation>O Qt não tem o driver do SQLite: o histórico de jogos não está sendo registrado.</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1» для истории игр.</source>
        <translation>Não foi possível criar a pasta “%1” para o histórico de jogos.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.</source>
        <translation>O arquivo do histórico de jogos “%1” está corrompido e não foi possível separá-lo (%2); ele ficou como estava.</translation>
    </message>
    <message>
        <source>Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.</source>
        <translation>O arquivo do histórico de jogos estava corrompido. Ele foi guardado como “%1”, e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» снова оказался повреждён.</source>
        <translation>O arquivo do histórico de jogos “%1” está corrompido de novo.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть.</source>
        <translation>Não foi possível ler o arquivo do histórico de jogos “%1”.</translation>
    </message>
    <message>
        <source>Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, каким он был, сохранён как «%2».</source>
        <translation>Jogos ilegíveis do arquivo do histórico de uma versão anterior, não transferidos: %1. O arquivo como estava foi guardado como “%2”.</translation>
    </message>
</context>
<context>
    <name>TKeepWarning</name>
    <message>
        <source>Партия не сохранена в истории игр. %1 Игра продолжается.</source>
        <translation>O jogo não foi salvo no histórico de jogos. %1 A partida continua.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>%Ln jogo desta sessão não foi salvo no histórico de jogos.</numerusform>
            <numerusform>%Ln jogos desta sessão não foram salvos no histórico de jogos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message>
        <source>График потерь</source>
        <translation>Gráfico de perdas</translation>
    </message>
    <message>
        <source>Нет разобранных партий против компьютера.</source>
        <translation>Nenhum jogo analisado contra o computador.</translation>
    </message>
    <message>
        <source>раньше</source>
        <translation>antes</translation>
    </message>
    <message>
        <source>позже</source>
        <translation>depois</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>Jogos: %1. Perda no último: %2%; média de %n jogo: %4%.</numerusform>
            <numerusform>Jogos: %1. Perda no último: %2%; média dos últimos %n jogos: %4%.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>Perda do jogador por jogo contra o computador; a linha é a média de %n jogo</numerusform>
            <numerusform>Perda do jogador por jogo contra o computador; a linha é a média de %n jogos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Игрок</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Суммарные очки:</source>
        <translation>Total de pontos:</translation>
    </message>
    <message>
        <source>Текущие очки:</source>
        <translation>Pontos da vez:</translation>
    </message>
    <message>
        <source>Число побед:</source>
        <translation>Vitórias:</translation>
    </message>
    <message>
        <source>Игрок: Текущие очки</source>
        <translation>Jogador: pontos da vez</translation>
    </message>
    <message>
        <source>Игрок: Суммарные очки</source>
        <translation>Jogador: total de pontos</translation>
    </message>
    <message>
        <source>Игрок: Число побед</source>
        <translation>Jogador: vitórias</translation>
    </message>
    <message>
        <source>Передать ход</source>
        <translation>Passar a vez</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Adversário</translation>
    </message>
    <message>
        <source>Партнер: Текущие очки</source>
        <translation>Adversário: pontos da vez</translation>
    </message>
    <message>
        <source>Партнер: Суммарные очки</source>
        <translation>Adversário: total de pontos</translation>
    </message>
    <message>
        <source>Партнер: Число побед</source>
        <translation>Adversário: vitórias</translation>
    </message>
    <message>
        <source>Кубик</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Табло</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Счет:  0 : 0</source>
        <translation>Placar:  0 : 0</translation>
    </message>
    <message>
        <source>Бросает: Партнер</source>
        <translation>Vez de: adversário</translation>
    </message>
    <message>
        <source>Игра: </source>
        <translation>Jogo:</translation>
    </message>
    <message>
        <source>Партия до 100</source>
        <translation>Jogo até 100</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>Desisto!</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Ход</source>
        <translation>&amp;Vez</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Новая Игра</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Бросить кубик</source>
        <translation>Jogar o dado</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Jogar contra o computador</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Regras do jogo</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Sobre o Zeradeza...</translation>
    </message>
    <message>
        <source>Не могу создать объект под изображение кубика!</source>
        <translation>Não foi possível criar o objeto da imagem do dado!</translation>
    </message>
    <message>
        <source>Новая Игра!</source>
        <translation>Novo jogo!</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл &quot; 0.jpg! &quot; </source>
        <translation>Imagem do dado não encontrada - arquivo &quot; 0.jpg! &quot; </translation>
    </message>
    <message>
        <source>Бросает Игрок</source>
        <translation>Vez do jogador</translation>
    </message>
    <message>
        <source>Бросает Партнер</source>
        <translation>Vez do adversário</translation>
    </message>
    <message>
        <source>Счет  %1 : %2</source>
        <translation>Placar  %1 : %2</translation>
    </message>
    <message>
        <source>Партия до %1</source>
        <translation>Jogo até %1</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл %1</source>
        <translation>Imagem do dado não encontrada - arquivo %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>Кубик: %1</source>
        <translation>Dado: %1</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Análise do jogo</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Nível do computador</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amador</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: бросать.</source>
        <translation>Chance de vitória do adversário: %L1%. Dica: jogar.</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: передать ход.</source>
        <translation>Chance de vitória do adversário: %L1%. Dica: passar a vez.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: бросать.</source>
        <translation>Chance de vitória do jogador: %L1%. Dica: jogar.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: передать ход.</source>
        <translation>Chance de vitória do jogador: %L1%. Dica: passar a vez.</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Treino</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>Estratégia</translation>
    </message>
    <message>
        <source>Параметры…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Сдаться и отдать партию?</source>
        <translation>Desistir e entregar o jogo?</translation>
    </message>
    <message>
        <source>Номер игры</source>
        <translation>Número do jogo</translation>
    </message>
    <message>
        <source>Счет побед</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>De quem é a vez</translation>
    </message>
    <message>
        <source>Очки для победы</source>
        <translation>Pontos para vencer</translation>
    </message>
</context>
<context>
    <name>TParametersDialog</name>
    <message>
        <source>Параметры</source>
        <translation>Configurações</translation>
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
        <translation>&amp;Velocidade do computador:</translation>
    </message>
    <message>
        <source>Скорость компьютера</source>
        <translation>Velocidade do computador</translation>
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
        <translation>Perguntar antes de “Desisto!”</translation>
    </message>
    <message>
        <source>Называть победителя</source>
        <translation>Anunciar o vencedor</translation>
    </message>
    <message>
        <source>Показывать каждый бросок</source>
        <translation>Mostrar cada resultado do dado</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Jogar contra o computador</translation>
    </message>
    <message>
        <source>&amp;Сила компьютера:</source>
        <translation>&amp;Nível do computador:</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Nível do computador</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amador</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Окно в %1 не помещается на экране: будет %2.</source>
        <translation>Em %1 a janela não cabe na tela: será usado %2.</translation>
    </message>
    <message>
        <source>Примечание к масштабу</source>
        <translation>Nota sobre a escala</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>Тренировка</source>
        <translation>Treino</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Откуда позиция</source>
        <translation>Origem da posição</translation>
    </message>
    <message>
        <source>Бросить</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>Passar a vez</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Позиции готовятся…</source>
        <translation>Preparando posições…</translation>
    </message>
    <message>
        <source>Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % и больше.</source>
        <translation>Ainda não há erros seus para treinar: aqui estão posições em que a escolha errada custa 2% ou mais.</translation>
    </message>
    <message>
        <source>%1 : %2, за ход %3</source>
        <translation>%1 : %2, %3 na vez</translation>
    </message>
    <message>
        <source>случайная позиция</source>
        <translation>posição aleatória</translation>
    </message>
    <message>
        <source>из партии %1</source>
        <translation>do jogo de %1</translation>
    </message>
    <message>
        <source>Верно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Certo. Jogar — %1%, passar a vez — %2%.</translation>
    </message>
    <message>
        <source>Неверно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Errado. Jogar — %1%, passar a vez — %2%.</translation>
    </message>
    <message>
        <source>Осталось: %1. Верно: %2 из %3.</source>
        <translation>Restam: %1. Certas: %2 de %3.</translation>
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
        <translation>Análise do jogo</translation>
    </message>
    <message>
        <source>&amp;Партия:</source>
        <translation>&amp;Jogo:</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу после каждого хода; фон показывает, у кого кубик</source>
        <translation>Chance de vitória do jogador após cada jogada; o fundo mostra quem estava com o dado</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>Decisões</translation>
    </message>
    <message>
        <source>№</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Quem</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>За ход</source>
        <translation>Vez</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Jogada</translation>
    </message>
    <message>
        <source>Лучше</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Потеряно</source>
        <translation>Perda</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Партия %1 (идёт)</source>
        <translation>Jogo %1 (em andamento)</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>Jogo %1</translation>
    </message>
    <message>
        <source>бросить</source>
        <translation>jogar</translation>
    </message>
    <message>
        <source>передать</source>
        <translation>passar</translation>
    </message>
    <message>
        <source>сдаться</source>
        <translation>desistir</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>неточность</source>
        <translation>imprecisão</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Adversário</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1: %2, %3, потеряно %4 %, удача %5 %</source>
        <translation>%1: %2, %3, perda %4%, sorte %5%</translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>%n decisão</numerusform>
            <numerusform>%n decisões</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>%n acerto</numerusform>
            <numerusform>%n acertos</numerusform>
        </translation>
    </message>
    <message>
        <source>Шанс Игрока: %1 %</source>
        <translation>Chance de vitória do jogador: %1%</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>Início do jogo</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3, %4, потеряно %5</source>
        <translation>Jogada %1: %2, %3, %4, perda %5</translation>
    </message>
    <message>
        <source>Эту партию не показать: ее запись повреждена.</source>
        <translation>Não dá para mostrar este jogo: o registro dele está danificado.</translation>
    </message>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>Este jogo foi até %n ponto: não dá para analisá-lo.</numerusform>
            <numerusform>Este jogo foi até %n pontos: não dá para analisá-lo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Итог Игрока</source>
        <translation>Resumo do Jogador</translation>
    </message>
    <message>
        <source>Итог Партнера</source>
        <translation>Resumo do Adversário</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Правила игры</source>
        <translation>Regras do jogo</translation>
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
        <translation>&lt;p&gt;O jogador e o adversário jogam um único dado, cada um na sua vez.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Um resultado de 2 a 6 se soma aos pontos da vez.&lt;/li&gt;
&lt;li&gt;Um 1 zera os pontos da vez, e o dado passa para o outro lado.&lt;/li&gt;
&lt;li&gt;“Passar a vez” soma os pontos da vez ao total de pontos e entrega o dado ao outro lado.&lt;/li&gt;
&lt;li&gt;Vence quem chegar primeiro a 120 pontos, somando o total e os pontos da vez, e um novo jogo começa na hora; o dado decide quem joga primeiro.&lt;/li&gt;
&lt;li&gt;“Desisto!” dá a vitória ao outro lado; contra o computador, quem desiste é sempre a pessoa.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Teclas: Enter – jogar o dado, Esc – passar a vez, Ctrl+N – novo jogo, Ctrl+H – dica, Ctrl+M – jogar contra o computador, Ctrl+R – análise do jogo, Ctrl+T – estatísticas, Ctrl+P – treino, Ctrl+G – estratégia, Ctrl+, – configurações, F1 – regras, Ctrl+Q – sair.&lt;/p&gt;
&lt;p&gt;“Dica” mostra a quem está jogando a chance de vitória e a melhor jogada. Com “Jogar contra o computador” ligado, o computador faz o papel do adversário no nível escolhido em “Nível do computador”: o Iniciante passa a vez assim que a rodada soma 10 pontos, o Amador com 20, e só o Mestre joga de forma perfeita.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Limpar histórico…</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Побед Игрока</source>
        <translation>Vitórias do jogador</translation>
    </message>
    <message>
        <source>Побед Партнера</source>
        <translation>Vitórias do adversário</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Abandonados</translation>
    </message>
    <message>
        <source>Доля побед Игрока</source>
        <translation>Aproveitamento</translation>
    </message>
    <message>
        <source>Лучшая серия Игрока</source>
        <translation>Melhor sequência</translation>
    </message>
    <message>
        <source>Потеряно за партию</source>
        <translation>Perda por jogo</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>Dois jogadores</translation>
    </message>
    <message>
        <source>Компьютер — Новичок</source>
        <translation>Computador – Iniciante</translation>
    </message>
    <message>
        <source>Компьютер — Любитель</source>
        <translation>Computador – Amador</translation>
    </message>
    <message>
        <source>Компьютер — Мастер</source>
        <translation>Computador – Mestre</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>abandonado</translation>
    </message>
    <message>
        <source>победа Игрока</source>
        <translation>vitória do jogador</translation>
    </message>
    <message>
        <source>победа Партнера</source>
        <translation>vitória do adversário</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <translation>%1% (%2–%3%)</translation>
    </message>
    <message>
        <source>История игр недоступна: %1</source>
        <translation>O histórico de jogos não está disponível: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Забыть все сыгранные партии? Вернуть их будет нельзя.</source>
        <translation>Esquecer todos os jogos? Não será possível desfazer.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>сдался Партнер</source>
        <translation>o adversário desistiu</translation>
    </message>
    <message>
        <source>сдался Игрок</source>
        <translation>o jogador desistiu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>%Ln jogo está ilegível (o arquivo contém valores impossíveis): não é mostrado nem contado.</numerusform>
            <numerusform>%Ln jogos estão ilegíveis (o arquivo contém valores impossíveis): não são mostrados nem contados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Состояние истории игр</source>
        <translation>Estado do histórico de jogos</translation>
    </message>
    <message>
        <source>Партии, которые не читаются</source>
        <translation>Jogos ilegíveis</translation>
    </message>
</context>
<context>
    <name>TStrategyMapView</name>
    <message>
        <source>Передавать, набрав:</source>
        <translation>Passar a vez com:</translation>
    </message>
    <message>
        <source>до победы</source>
        <translation>até vencer</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Calculando a estratégia…</translation>
    </message>
    <message>
        <source>Свои очки</source>
        <translation>Pontos próprios</translation>
    </message>
    <message>
        <source>Очки соперника</source>
        <translation>Pontos do adversário</translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message>
        <source>Стратегия</source>
        <translation>Estratégia</translation>
    </message>
    <message>
        <source>Карта стратегии</source>
        <translation>Mapa da estratégia</translation>
    </message>
    <message>
        <source>По горизонтали свои очки, по вертикали очки соперника; цвет клетки — сколько набрать за ход, чтобы передать ход</source>
        <translation>Na horizontal, o seu total de pontos; na vertical, o do adversário; a cor de uma casa diz com quantos pontos da vez passar a vez</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Regra</translation>
    </message>
    <message>
        <source>&amp;Границы правила на карте</source>
        <translation>&amp;Limites da regra no mapa</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %</source>
        <translation>Próprios %1, adversário %2: jogar até vencer; chance de vitória no início da vez %3%</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %</source>
        <translation>Próprios %1, adversário %2: passar a vez com %3; chance de vitória no início da vez %4%</translation>
    </message>
    <message>
        <source>; у самой цели снова бросать</source>
        <translation>; perto da meta, jogar de novo</translation>
    </message>
    <message>
        <source>; набрав %1, снова бросать</source>
        <translation>; com %1, jogar de novo</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Calculando a estratégia…</translation>
    </message>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>Regra: enquanto ambos tiverem menos de %n ponto, passe a vez quando a vez somar %2 + (pontos do adversário − próprios) / %3; depois jogue até vencer. Contra o jogo perfeito ela vence %4% dos jogos; «passar a vez com %5», %6%.</numerusform>
            <numerusform>Regra: enquanto ambos tiverem menos de %n pontos, passe a vez quando a vez somar %2 + (pontos do adversário − próprios) / %3; depois jogue até vencer. Contra o jogo perfeito ela vence %4% dos jogos; «passar a vez com %5», %6%.</numerusform>
        </translation>
    </message>
</context>
</TS>
