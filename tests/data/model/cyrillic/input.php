<?php
// Комментарий по-русски
$привет = 'мир'; $greeting = 'Здравствуй, мир';
class Фигура {}
class Shape { function площадь() {} function area() {} }
function after() { return 'ёж'; }
const ОТВЕТ = 42;
