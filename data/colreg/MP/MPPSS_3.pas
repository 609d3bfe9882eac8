Вопросы по МППСС-72, вариант 3
$
Какое судно по Правилам является "судном, занятым ловом рыбы"?

 @1  Судно, ведущее лов рыбы сетями, ярусами или тралами, которые
     ограничивают его маневренные качества
 @2  Судно, ведущее лов на буксируемые удочки (дорожки)
 @3  Любое судно, имеющее на палубе орудия лова
 @4  Рыболовное судно на переходе к району промысла
$
Правило 6 (Безопасная скорость). Какой фактор дополнительно должны
учитывать суда с действующим радиолокатором?

 @1  состояние видимости
 @2  плотность движения
 @3  осадку по отношению к имеющимся глубинам
 @4  ограничения радиолокатора и используемую шкалу дальности
$
Question 3 (text to come)
 @1 yes   @2 no
$
Question 4 (text to come)
 @1 yes   @2 no
$
Question 5 (text to come)
 @1 yes   @2 no
$
Question 6 (text to come)
 @1 yes   @2 no
$
Question 7 (text to come)
 @1 yes   @2 no
$
Question 8 (text to come)
 @1 yes   @2 no
$
Question 9 (text to come)
 @1 yes   @2 no
$
Question 10 (text to come)
 @1 yes   @2 no
$
Question 11 (text to come)
 @1 yes   @2 no
$
Question 12 (text to come)
 @1 yes   @2 no
$
Question 13 (text to come)
 @1 yes   @2 no
$
Question 14 (text to come)
 @1 yes   @2 no
$
