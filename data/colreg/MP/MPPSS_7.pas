Вопросы по МППСС-72, вариант 7
$
"Ограниченная видимость" по Правилам - это любое состояние, при
котором видимость ограничена из-за:

 @1  тумана, мглы, снегопада, сильного ливня, песчаной бури или по
     другим подобным причинам
 @2  одной лишь темноты
 @3  груза самого судна, закрывающего обзор с мостика
$
Правило 9 (Узкости). Судно, следующее по узкому проходу или
фарватеру, должно держаться:

 @1  как можно ближе к внешней границе прохода или фарватера,
     которая находится с его правого борта
 @2  середины прохода
 @3  ближе к внешней границе с левого борта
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
