Вопросы по МППСС-72, вариант 8
$
Слова "длина" и "ширина" судна в Правилах означают:

 @1  длину между перпендикулярами и ширину по мидель-шпангоуту
 @2  длину и ширину по ватерлинии
 @3  наибольшую длину и наибольшую ширину судна
$
Правило 9 (Узкости). Судно длиной менее 20 метров или парусное судно
в узкости:

 @1  имеет преимущество перед всеми судами с механическим двигателем
 @2  должно держаться середины прохода
 @3  не должно затруднять движение судна, которое может безопасно
     следовать только в пределах узкого прохода
 @4  может становиться на якорь в любом месте прохода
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
