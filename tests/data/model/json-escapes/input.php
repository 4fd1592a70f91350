<?php
// Text that JSON has to escape, in names, values and defaults.
define('quote"and\\back', 1);
define("tab	here", 2);
define("ctlbyte", 3);
namespace App\Models;
class User {
    public $a = "x\"y";
    function f($p = "a\tb") {}
}
