<?php
$a = 1; $a = 'x';
$b == 1;
$c = 'a;b'; $after = true;
$d = "first line
second line"; $e = 2.5;
$f = 5 // it's a number
;
$g = <<<EOT
  text; with 'quotes'
  EOT;
$h = array(1, 2);
$i = new Shape;
class Shape {}
$j = new shape();
$k = new Unknown;
$l = -4;
$m = 10 + 2.5;
$n = $a->b;
$o = false;
if ($p == 1) { ?>It's <?php }
$q;
$r->go();
$$s = 1;
$t = /* first */ 3;
$u = "tab	here,  and \\ \"";
