<?php
function none() { echo 1; }
function half() { return 1.5; }
function yes() { return true; }
function no() { return !$x; }
function text() { return 'x'; }
function list_all() { return array(1, 2); }
function count_all() { return -3; }
function other() { return $this->x; }
function last() { if ($a) { return 'a'; } return 2; }
function checks($return) {
    if ($return->ok) {
        return "done";
    }
}
function after() { return 0; }
