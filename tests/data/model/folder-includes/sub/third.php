<?php
require dirname(__DIR__, 1) . '/lib/fifth.php';
const THIRD = 3;
