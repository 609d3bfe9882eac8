Вопросы по МППСС-72, вариант 6
$
Судно находится "на ходу", когда оно:

 @1  стоит на якоре с двигателем в немедленной готовности
 @2  ошвартовано к бочке
 @3  сидит на мели
 @4  не стоит на якоре, не ошвартовано к берегу и не сидит на мели
$
Правило 8 (Действия для предупреждения столкновения). Любое действие
для предупреждения столкновения, если позволяют обстоятельства,
должно быть:

 @1  последовательностью небольших изменений курса и скорости
 @2  предпринято лишь после ответа на звуковой сигнал
 @3  решительным, своевременным и соответствующим хорошей морской
     практике
 @4  согласовано по УКВ-радиостанции до его выполнения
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
