<?php
function greet(string $name, ?int $times = null, int|false $limit = false, \App\User $user = new \App\User(1, 2)) {}
function refs(array &$list, &$plain, string ...$rest) {}
function defaults($a = array(1, 2), $b = "x, y)", $c = [1, [2, 3]], $d = -1) {}
function marked(#[\SensitiveParameter] string $secret, /* why, ok */ $note = null, // last
) {}
function untyped($w, $h = 1) {}
function trailing(int $a, int $b,) {}
function dnf((A&B)|null $x, ...$all) {}
