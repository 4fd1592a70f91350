<?php
$fromD = 'd';
