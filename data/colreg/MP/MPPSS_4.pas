Вопросы по МППСС-72, вариант 4
$
Какое из этих судов является "судном, ограниченным в возможности
маневрировать"?

 @1  Судно, у которого вышел из строя главный двигатель
 @2  Судно, ведущее лов рыбы тралом
 @3  Судно, занятое прокладкой подводного кабеля
 @4  Глубокосидящее судно на прорытом канале
$
Правило 7 (Опасность столкновения). Опасность столкновения считается
существующей, если компасный пеленг приближающегося судна:

 @1  быстро изменяется
 @2  заметно не изменяется
 @3  взят только один раз
 @4  более чем на 22,5 градуса позади траверза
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
