Вопросы по МППСС-72, вариант 5
$
"Судно, стесненное своей осадкой" - это:

 @1  любое судно с осадкой более 10 метров
 @2  судно с механическим двигателем, которое из-за своей осадки по
     отношению к имеющимся глубинам и ширине судоходных вод весьма
     ограничено в возможности отклониться от курса, которым оно следует
 @3  судно, сидящее на мели
 @4  парусное судно на мелководье
$
Правило 7 (Опасность столкновения). Предположения на основании
недостаточной информации, особенно недостаточной радиолокационной:

 @1  допустимы при хорошей видимости
 @2  не должны делаться
 @3  разрешены судам длиной менее 50 метров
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
