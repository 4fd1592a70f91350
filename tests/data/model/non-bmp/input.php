<?php
// 😀 smile, кот
$face = "😀😀";
function after() { return "🐈"; }
class Cat { function purr() {} }
