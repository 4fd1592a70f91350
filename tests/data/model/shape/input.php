<?php class Shape { var $sides = 4; function area($w, $h = 1) { return $w * $h; } } ?>
<?php
class Person {
    var $name;
    var $x = 5;
}
