<?php
include 'd.php';
function fromB($x) { return 1; }
