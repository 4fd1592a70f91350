<?php
function shapes(Shape $s, $n = max(1, 2)) {}
function early(= $a, $b) {}
function slashes($sep = '//', $label = '(more...)', $last = "a\"b)") {}
function typed(?int $count, array $items = [], #[SensitiveParameter] $secret = null) {}
function commented($a /* the (first) */, $b = 2 // last
) {}
function none() {}
function optional($first = 1) {}
