Вопросы по МППСС-72, вариант 2
$
Парусное судно идет под парусами, и при этом работает его двигатель,
вращая гребной винт. По Правилам это судно считается:

 @1  парусным судном
 @2  судном, ограниченным в возможности маневрировать
 @3  судном с механическим двигателем
$
Правило 5 (Наблюдение). Каждое судно должно постоянно вести
надлежащее наблюдение:

 @1  зрительно и на слух, а также с помощью всех имеющихся средств,
     применимых в данных обстоятельствах и условиях
 @2  только по радиолокатору, если он установлен
 @3  только при ограниченной видимости
 @4  только ночью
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
